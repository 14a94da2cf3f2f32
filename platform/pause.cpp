/*
 * Runs a nested event loop that quits on a single-shot timer or when the guard is destroyed.
 * Afterwards, the QPointer, which is nulled when the guard dies, tells the two cases apart.
 */
#include "pause.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

bool Pause(double seconds, const QObject *guard)
{
    if (seconds <= 0)
        return true;
    QPointer<const QObject> watched(guard);
    const bool guarded = guard != nullptr;
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000.0 + 0.5), Qt::PreciseTimer, &loop,
                       &QEventLoop::quit);
    if (guarded)
        QObject::connect(guard, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
    return !guarded || !watched.isNull();
}
