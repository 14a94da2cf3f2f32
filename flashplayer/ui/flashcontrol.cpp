/*
 * Implements the web-engine movie player. The engine starts from a zero-delay timer after the
 * first paint, or from deliver if a request comes first. start builds an off-the-record profile
 * with a request guard, a scheme handler serving SchemeRules' host page and files, and a view
 * showing a HostPage. setMovie, play and gotoFrame only record values and call schedule, which
 * queues one deliver per event-loop turn. deliver waits for a loaded page, hands the movie to
 * m_rules and calls the page's cercavox.load or cercavox.clear tagged with a rising serial, and
 * the page answers through its title, which pageTitleChanged matches against that serial.
 */
#include "flashplayer/ui/flashcontrol.h"

#include "flashplayer/ui/hostpage.h"
#include "flashplayer/ui/schemehandler.h"
#include "paths.h"

#include <QChildEvent>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWindow>

namespace cercavox9x {

namespace {

QByteArray hostPage()
{
    // Read from the Qt resource; an empty array if the resource cannot be opened.
    QFile page(QStringLiteral(":/cercavox/host.html"));
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
}

// The failure text when the player's files are not all in their folder.
QString missingPlayerFiles(const QString &ruffleFolder)
{
    const QDir dir(ruffleFolder);
    // All three must be present: the loader script, at least one core script matching the pattern
    // and at least one wasm file.
    const bool complete =
        dir.exists(QStringLiteral("ruffle.js")) &&
        !dir.entryList({QStringLiteral("core.ruffle.*.js")}, QDir::Files).isEmpty() &&
        !dir.entryList({QStringLiteral("*.wasm")}, QDir::Files).isEmpty();
    if (complete)
        return {};
    return QStringLiteral(
               "Il lettore di filmati non è installato: mancano i suoi file nella cartella "
               "\"%1\".")
        .arg(QDir::toNativeSeparators(ruffleFolder));
}

// Every attribute here is switched off; PlaybackRequiresUserGesture being false is what lets movie
// sound start without a click.
void setSafeDefaults(QWebEngineSettings *s)
{
    s->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false); // movie sound plays
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    s->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    s->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    s->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    s->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
}

} // namespace

// Missing player files are found here, once; from then on setMovie, play and gotoFrame return that
// text, and start never makes a page.
FlashControl::FlashControl(const QString &programFolder, QWidget *parent)
    : MoviePlayer(parent), m_rules(hostPage(), paths::join(programFolder, QStringLiteral("ruffle")),
                                   paths::join(programFolder, QStringLiteral("swf"))),
      m_unusable(missingPlayerFiles(paths::join(programFolder, QStringLiteral("ruffle"))))
{
    auto *layout = new QVBoxLayout(this);
    // No margins, so the view added later in start fills the control.
    layout->setContentsMargins(0, 0, 0, 0);
}

FlashControl::~FlashControl()
{
    // The page must go before its profile.
    delete m_view;
    delete m_page;
}

void FlashControl::paintEvent(QPaintEvent *event)
{
    MoviePlayer::paintEvent(event);
    // Starting the web engine takes a second: the window shows first, then the player starts.
    if (!m_startScheduled) {
        m_startScheduled = true;
        // Zero delay runs start once control returns to the event loop, after this paint.
        QTimer::singleShot(0, this, &FlashControl::start);
    }
}

void FlashControl::start()
{
    // Set here too, so a start caused by deliver keeps a later paint from scheduling another; the
    // profile check makes any second call do nothing.
    m_startScheduled = true;
    if (m_profile)
        return;
    // No storage name: off the record, nothing is written to disk.
    m_profile = new QWebEngineProfile(this);
    m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    // The guard and the handler are parented to the profile and live as long as it does.
    m_profile->setUrlRequestInterceptor(new RequestGuard(m_profile));
    m_profile->installUrlSchemeHandler(SchemeRules::schemeName().toLatin1(),
                                       new SchemeHandler(m_rules, m_profile));
    // Every download the page asks for is cancelled.
    connect(m_profile, &QWebEngineProfile::downloadRequested, this,
            [](QWebEngineDownloadRequest *download) { download->cancel(); });
    setSafeDefaults(m_profile->settings());

    m_view = new QWebEngineView(this);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    m_view->setAcceptDrops(false);
    m_view->installEventFilter(this);
    layout()->addWidget(m_view);
    // The page's cursors go straight to the native window, past the widgets' own.
    m_window = window()->windowHandle();
    // windowHandle is null while no native window exists; then cursor changes are not watched.
    if (m_window)
        m_window->installEventFilter(this);
    // With player files missing, the view stays empty and no page is ever loaded.
    if (m_unusable.isEmpty())
        makePage();
}

bool FlashControl::eventFilter(QObject *watched, QEvent *event)
{
    // Events of the native window are only observed, never consumed.
    if (watched == m_window) {
        if (event->type() == QEvent::CursorChange)
            keepOwnCursor();
        return false;
    }
    // The view's keys arrive at the widget it is drawn in, which it adds later as a child.
    if (watched == m_view && event->type() == QEvent::ChildAdded) {
        // Each widget child of the view gets this filter, so its key events reach the Tab handling
        // below.
        if (QObject *child = static_cast<QChildEvent *>(event)->child(); child->isWidgetType())
            child->installEventFilter(this);
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool backwards =
        key->key() == Qt::Key_Backtab ||
        (key->key() == Qt::Key_Tab && key->modifiers().testFlag(Qt::ShiftModifier));
    // Only Tab, Shift+Tab and Backtab go further; all other keys reach the page.
    if (key->key() != Qt::Key_Tab && !backwards)
        return false;
    // A movie may keep Tab for its own buttons, and the child would never get back to the list.
    if (event->type() == QEvent::KeyPress)
        focusNextPrevChild(!backwards);
    event->accept();
    return true;
}

void FlashControl::keepOwnCursor()
{
    // The page asks for the standard arrow wherever the movie wants no other cursor (a hand
    // over its buttons stays a hand).
    if (!testAttribute(Qt::WA_SetCursor) || m_window->cursor().shape() != Qt::ArrowCursor ||
        !rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    // Reached only when this control has its own cursor, the window shows the arrow and the
    // pointer lies inside this control.
    m_window->setCursor(cursor());
}

void FlashControl::makePage()
{
    // The replaced page is released with deleteLater, and the view switches to the new one below.
    if (m_page)
        m_page->deleteLater();
    // Requests recorded meanwhile stay pending until loadFinished delivers them.
    m_pageReady = false;
    m_page = new HostPage(m_profile, this);
    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (!ok) {
            // A failed load makes the player unusable: every later setMovie, play and gotoFrame
            // returns this text.
            m_unusable = QStringLiteral("Il lettore di filmati non si è avviato.");
            return;
        }
        m_pageReady = true;
        if (m_pending)
            deliver();
    });
    connect(m_page, &QWebEnginePage::titleChanged, this, &FlashControl::pageTitleChanged);
    // The crashed page is dropped; the next deliver finds no page and calls makePage.
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this, [this] {
        m_pageReady = false;
        m_page->deleteLater();
        m_page = nullptr;
    });
    m_view->setPage(m_page);
    m_page->load(SchemeRules::hostPageUrl());
}

QString FlashControl::setMovie(const QString &path)
{
    if (!m_unusable.isEmpty())
        return m_unusable;
    m_movie = path;
    // A new movie clears play and frame: setMovie then gotoFrame(5) delivers frame 5 without
    // playing unless play is also called.
    m_play = false;
    m_gotoFrame = -1;
    schedule();
    return {};
}

QString FlashControl::play()
{
    if (!m_unusable.isEmpty())
        return m_unusable;
    m_play = true;
    schedule();
    return {};
}

QString FlashControl::gotoFrame(int frame)
{
    if (!m_unusable.isEmpty())
        return m_unusable;
    m_gotoFrame = frame;
    schedule();
    return {};
}

void FlashControl::schedule()
{
    // Calls made before the queued call runs share one delivery: setMovie, play and gotoFrame in
    // one handler give a single deliver carrying all three values.
    m_pending = true;
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_scheduled = false;
            deliver();
        },
        Qt::QueuedConnection);
}

void FlashControl::deliver()
{
    // A request that comes before the first paint starts the engine here.
    if (!m_profile)
        start();
    if (!m_page)
        makePage(); // the player process died: a new page delivers once it has loaded
    // Not loaded yet: m_pending stays true and the loadFinished handler delivers.
    if (!m_pageReady)
        return;
    m_pending = false;
    // Each delivery gets a new serial, so pageTitleChanged drops the page's reports about older
    // ones.
    ++m_serial;
    m_rules.setMovie(m_movie, m_gotoFrame);
    // m_rules decides whether the recorded movie can play; if not, the page is told to clear.
    const QString call = m_rules.moviePlayable()
                             ? QStringLiteral("cercavox.load(%1, %2)")
                                   .arg(m_serial)
                                   .arg(m_play ? QStringLiteral("true") : QStringLiteral("false"))
                             : QStringLiteral("cercavox.clear(%1)").arg(m_serial);
    m_page->runJavaScript(call);
}

void FlashControl::pageTitleChanged(const QString &title)
{
    // "prepared" carries no serial and is always forwarded.
    if (title == QLatin1String("prepared")) {
        Q_EMIT prepared();
        return;
    }
    const QStringList parts = title.split(u' ');
    // Titles read "word serial text": with m_serial 3, "failed 3 bad header" emits
    // failedLater("bad header"), while "loaded 2" is dropped.
    if (parts.size() < 2 || parts[1].toInt() != m_serial)
        return;
    if (parts[0] == QLatin1String("loaded"))
        Q_EMIT loaded();
    else if (parts[0] == QLatin1String("failed"))
        Q_EMIT failedLater(title.section(u' ', 2));
}

} // namespace cercavox9x
