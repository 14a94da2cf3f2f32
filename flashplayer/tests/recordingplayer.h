#pragma once

#include "flashplayer/ui/movieplayer.h"

#include <QStringList>

namespace cercavox9x {

// A movie player that writes down what it is asked, and fails the call named failAt.
class RecordingPlayer : public MoviePlayer
{
    Q_OBJECT
public:
    using MoviePlayer::MoviePlayer;

    QString setMovie(const QString &path) override { return record("Movie " + path); }
    QString play() override { return record(QStringLiteral("Play")); }
    QString gotoFrame(int frame) override { return record("GotoFrame " + QString::number(frame)); }

    QStringList calls;
    QString failAt; // "Movie", "Play" or "GotoFrame"
    QString failure = QStringLiteral("Il lettore non risponde.");

private:
    QString record(const QString &call)
    {
        calls.append(call);
        return !failAt.isEmpty() && call.startsWith(failAt) ? failure : QString();
    }
};

} // namespace cercavox9x
