/*
 * Answers requests on the player's URL scheme: the host page, files from the ruffle folder, and
 * the movie stored by setMovie. setMovie reads and prepares the movie once, and each reply after
 * that serves the stored bytes. Nothing is served under "/movie/" until a movie has been accepted.
 */
#include "flashplayer/core/schemerules.h"

#include "flashplayer/core/movielist.h"
#include "paths.h"
#include "textcodec.h"

#include <QFileInfo>

namespace cercavox9x {

SchemeRules::SchemeRules(QByteArray hostPage, QString ruffleFolder, QString movieRoot)
    : m_hostPage(std::move(hostPage)), m_ruffleFolder(std::move(ruffleFolder)),
      m_movieRoot(std::move(movieRoot))
{
}

void SchemeRules::setMovie(const QString &path, int gotoFrame)
{
    // Cleared first, so every early return below leaves no movie served and nothing playable.
    m_movie.reset();
    m_moviePlayable = false;
    if (!movielist::isInside(path, m_movieRoot))
        return;
    // The read stops at maxMovieSize; a failed read yields nothing and no movie.
    const auto bytes = textcodec::readWhole(QFileInfo(path).canonicalFilePath(), maxMovieSize);
    if (!bytes)
        return;
    swf::Prepared movie = swf::prepare(*bytes, gotoFrame);
    if (movie.kind == swf::Kind::TooLarge)
        return;
    // Judged from the bytes as read, so an Unreadable movie with a valid signature still counts as
    // playable.
    m_moviePlayable =
        bytes->startsWith("FWS") || bytes->startsWith("CWS") || bytes->startsWith("ZWS");
    m_movie = std::move(movie.bytes);
}

bool SchemeRules::moviePlayable() const
{
    return m_moviePlayable;
}

SchemeRules::Reply SchemeRules::reply(const QUrl &url) const
{
    // Any other scheme or host gets a Reply whose served is false.
    if (url.scheme() != schemeName() || url.host() != QLatin1String("player"))
        return {};
    const QString path = url.path();
    if (path == QLatin1String("/") || path == QLatin1String("/index.html"))
        return {true, "text/html", m_hostPage};

    static const QString rufflePrefix = QStringLiteral("/ruffle/");
    if (path.startsWith(rufflePrefix)) {
        const QString name = path.mid(rufflePrefix.size());
        // The name taken from the URL is checked before it is joined to the folder path.
        if (!paths::isSafeFileName(name))
            return {};
        auto bytes = textcodec::readWhole(paths::join(m_ruffleFolder, name), maxPlayerFileSize);
        if (!bytes)
            return {};
        QByteArray type = "application/octet-stream";
        if (name.endsWith(QLatin1String(".js")))
            type = "text/javascript";
        else if (name.endsWith(QLatin1String(".wasm")))
            type = "application/wasm";
        return {true, type, std::move(*bytes)};
    }

    // Every name after "/movie/" gets the same stored bytes.
    if (path.startsWith(QLatin1String("/movie/")) && m_movie)
        return {true, "application/x-shockwave-flash", *m_movie};
    return {};
}

} // namespace cercavox9x
