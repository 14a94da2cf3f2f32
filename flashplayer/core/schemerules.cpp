#include "schemerules.h"

#include "paths.h"
#include "swfmovie.h"

#include <QFile>
#include <QFileInfo>

SchemeRules::SchemeRules(QByteArray hostPage, QString ruffleFolder, QString movieRoot)
    : m_hostPage(std::move(hostPage)), m_ruffleFolder(std::move(ruffleFolder)),
      m_movieRoot(std::move(movieRoot))
{
}

void SchemeRules::setMovie(const QString &path, int gotoFrame)
{
    m_movie = path;
    m_gotoFrame = gotoFrame;
}

QString SchemeRules::servableMoviePath() const
{
    if (m_movie.isEmpty())
        return {};
    const QFileInfo movie(m_movie);
    const QString root = QFileInfo(m_movieRoot).canonicalFilePath();
    const QString real = movie.canonicalFilePath();
    if (root.isEmpty() || !real.startsWith(root + u'/'))
        return {};
    const QFileInfo target(real);
    if (!target.isFile() || target.size() > maxMovieSize)
        return {};
    return real;
}

bool SchemeRules::moviePlayable() const
{
    QFile file(servableMoviePath());
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray signature = file.read(3);
    return signature == "FWS" || signature == "CWS" || signature == "ZWS";
}

SchemeRules::Reply SchemeRules::reply(const QUrl &url) const
{
    if (url.scheme() != schemeName() || url.host() != QLatin1String("player"))
        return {};
    const QString path = url.path();
    if (path == QLatin1String("/") || path == QLatin1String("/index.html"))
        return {true, "text/html", m_hostPage};

    static const QString rufflePrefix = QStringLiteral("/ruffle/");
    if (path.startsWith(rufflePrefix)) {
        const QString name = path.mid(rufflePrefix.size());
        if (!paths::isSafeFileName(name))
            return {};
        QFile file(paths::join(m_ruffleFolder, name));
        if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
            return {};
        QByteArray type = "application/octet-stream";
        if (name.endsWith(QLatin1String(".js")))
            type = "text/javascript";
        else if (name.endsWith(QLatin1String(".wasm")))
            type = "application/wasm";
        return {true, type, file.readAll()};
    }

    if (path.startsWith(QLatin1String("/movie/"))) {
        QFile file(servableMoviePath());
        if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
            return {};
        return {true, "application/x-shockwave-flash",
                swf::prepare(file.read(maxMovieSize), m_gotoFrame).bytes};
    }
    return {};
}
