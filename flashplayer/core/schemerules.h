#pragma once

#include "flashplayer/core/swfmovie.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace cercavox9x {

// What the player's own URL scheme serves. Only three things: the host page, the player's
// files in the program's "ruffle" folder, and the movie chosen last, which is served only when
// it is a regular file inside the movie root, not larger than maxMovieSize, and, compressed, does
// not declare itself larger than that either.
class SchemeRules
{
public:
    static constexpr qint64 maxMovieSize = swf::maxMovieSize;

    struct Reply
    {
        bool served = false;
        QByteArray mimeType;
        QByteArray bytes;
    };

    SchemeRules(QByteArray hostPage, QString ruffleFolder, QString movieRoot);

    // The movie behind "movie/..." from now on; gotoFrame as swf::prepare takes it.
    void setMovie(const QString &path, int gotoFrame);

    // True when the chosen movie would be served and starts like a movie; anything else plays
    // nothing.
    bool moviePlayable() const;

    // Paths: "/" or "/index.html", "/ruffle/<file>", "/movie/<any name>".
    Reply reply(const QUrl &url) const;

    static QString schemeName() { return QStringLiteral("cercavox"); }
    static QUrl hostPageUrl() { return QUrl(QStringLiteral("cercavox://player/index.html")); }

private:
    QString servableMoviePath() const;

    QByteArray m_hostPage;
    QString m_ruffleFolder;
    QString m_movieRoot;
    QString m_movie;
    int m_gotoFrame = -1;
};

} // namespace cercavox9x
