#pragma once

#include <QWebEnginePage>
#include <QWebEngineUrlRequestInterceptor>

namespace cercavox9x {

// The page that holds the player: it stays on the host page, opens no windows and is granted
// no permission. Its console errors are logged as warnings that begin with consoleErrorPrefix.
class HostPage : public QWebEnginePage
{
    Q_OBJECT
public:
    static constexpr auto consoleErrorPrefix = "Console error of the player's page:";

    HostPage(QWebEngineProfile *profile, QObject *parent);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                  int line, const QString &source) override;
};

// Blocks every request that would leave the player's own scheme.
class RequestGuard : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
};

} // namespace cercavox9x
