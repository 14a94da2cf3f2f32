#pragma once

#include "flashplayer/core/schemerules.h"
#include "flashplayer/ui/movieplayer.h"

#include <QPointer>

class QWebEngineProfile;
class QWebEngineView;
class QWindow;

namespace cercavox9x {

class HostPage;

// The movie player: a web view on an off-the-record profile holding our host page with one SWF
// player. The web engine starts right after the window's first paint, and the page prepares the
// player's code at once, so that the first choice plays without waiting for it. Requests are
// recorded and reach the page on the next turn of the event loop, so Movie, Play and GotoFrame
// from one handler make one load. A player process that died is made anew at the next request.
// Tab and Shift+Tab never reach the movie: they take the focus on to the window's next control.
// Given a cursor of its own, the control shows it where the movie shows the standard arrow.
class FlashControl : public MoviePlayer
{
    Q_OBJECT
public:
    // The player's files are in programFolder's "ruffle" folder, the movies in its "swf".
    explicit FlashControl(const QString &programFolder, QWidget *parent = nullptr);
    ~FlashControl() override;

    QString setMovie(const QString &path) override;
    QString play() override;
    QString gotoFrame(int frame) override;

    QWebEngineView *view() const { return m_view; }

Q_SIGNALS:
    // The player's code is ready: a choice from now on plays without compiling it.
    void prepared();
    // The page shows what was asked last: the movie at its frame, or nothing.
    void loaded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void start();
    void makePage();
    void schedule();
    void deliver();
    void pageTitleChanged(const QString &title);
    void keepOwnCursor();

    SchemeRules m_rules;
    QString m_unusable; // why no movie can play; empty while the player works
    bool m_startScheduled = false;
    QWebEngineProfile *m_profile = nullptr;
    QWebEngineView *m_view = nullptr;
    QPointer<QWindow> m_window; // the native window the page sets its cursors on
    HostPage *m_page = nullptr;
    bool m_pageReady = false;
    bool m_scheduled = false;
    bool m_pending = false;
    QString m_movie;
    bool m_play = false;
    int m_gotoFrame = -1;
    int m_serial = 0;
};

} // namespace cercavox9x
