#pragma once

#include "flashplayer/core/swfmovie.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace cercavox9x {

// What the player's own URL scheme serves. Only three things: the host page, the player's
// files in the program's "ruffle" folder, and the movie chosen last, which is served only when
// it is a regular file inside the movie root, not larger than maxMovieSize, and, compressed,
// neither declares nor inflates to more than that. Files are read only when they are regular
// files, and no more of them than their bound: a fifo or a device never blocks nor fills memory.
class SchemeRules
{
public:
    static constexpr qint64 maxMovieSize = swf::maxMovieSize;
    // The player's own files: its largest, the compiled player, is some 15 MB.
    static constexpr qint64 maxPlayerFileSize = 64 * 1024 * 1024;

    struct Reply
    {
        bool served = false;
        QByteArray mimeType;
        QByteArray bytes;
    };

    SchemeRules(QByteArray hostPage, QString ruffleFolder, QString movieRoot);

    // The movie behind "movie/..." from now on, read and prepared at once; gotoFrame as
    // swf::prepare takes it.
    void setMovie(const QString &path, int gotoFrame);

    // True when the chosen movie would be served and starts like a movie; anything else plays
    // nothing.
    bool moviePlayable() const;

    // Paths: "/" or "/index.html", "/ruffle/<file>", "/movie/<any name>".
    Reply reply(const QUrl &url) const;

    static QString schemeName() { return QStringLiteral("cercavox"); }
    static QUrl hostPageUrl() { return QUrl(QStringLiteral("cercavox://player/index.html")); }

private:
    QByteArray m_hostPage;
    QString m_ruffleFolder;
    QString m_movieRoot;
    std::optional<QByteArray> m_movie; // as it is served; none when it is not
    bool m_moviePlayable = false;
};

} // namespace cercavox9x
