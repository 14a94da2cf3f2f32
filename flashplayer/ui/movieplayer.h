#pragma once

#include <QWidget>

namespace cercavox9x {

// What the window asks of its movie player. Each call answers the failure's text, or an empty
// string when the player took the request. Failures that come later, while the movie loads,
// arrive through failedLater.
class MoviePlayer : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual QString setMovie(const QString &path) = 0;
    virtual QString play() = 0;
    virtual QString gotoFrame(int frame) = 0;

Q_SIGNALS:
    void failedLater(const QString &text);
};

} // namespace cercavox9x
