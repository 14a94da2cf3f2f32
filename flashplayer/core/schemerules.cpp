#include "flashplayer/core/schemerules.h"

#include "flashplayer/core/movielist.h"
#include "paths.h"

#include <QFile>
#include <QFileInfo>

namespace cercavox9x {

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
    if (!movielist::isInside(m_movie, m_movieRoot))
        return {};
    const QFileInfo target(QFileInfo(m_movie).canonicalFilePath());
    if (!target.isFile() || target.size() > maxMovieSize)
        return {};
    return target.filePath();
}

bool SchemeRules::moviePlayable() const
{
    QFile file(servableMoviePath());
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(8);
    const bool movie = head.startsWith("FWS") || head.startsWith("CWS") || head.startsWith("ZWS");
    return movie && !swf::declaresTooLarge(head);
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
        swf::Prepared movie = swf::prepare(file.read(maxMovieSize), m_gotoFrame);
        if (movie.kind == swf::Kind::TooLarge)
            return {};
        return {true, "application/x-shockwave-flash", std::move(movie.bytes)};
    }
    return {};
}

} // namespace cercavox9x
