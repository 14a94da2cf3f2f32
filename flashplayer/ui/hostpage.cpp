/*
 * Implements the host page's limits and the profile's request guard. The page denies every
 * permission and full-screen request, lets only its main frame navigate and only to SchemeRules'
 * host page URL, opens no windows and sends its console to the cercavox.player log category.
 * RequestGuard blocks every request whose scheme is neither the program's own scheme, data nor
 * blob.
 */
#include "flashplayer/ui/hostpage.h"

#include "flashplayer/core/schemerules.h"

#include <QLoggingCategory>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInfo>

namespace cercavox9x {

// The page's console: errors always (they mean the page or the player went wrong), the rest
// only with QT_LOGGING_RULES="cercavox.player.debug=true".
Q_LOGGING_CATEGORY(lcPlayer, "cercavox.player", QtInfoMsg)

HostPage::HostPage(QWebEngineProfile *profile, QObject *parent) : QWebEnginePage(profile, parent)
{
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl &origin, Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
    connect(this, &QWebEnginePage::fullScreenRequested, this,
            [](QWebEngineFullScreenRequest request) { request.reject(); });
}

bool HostPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame)
{
    // Subframes and every other URL are refused, so the page cannot leave the host page.
    return isMainFrame && url == SchemeRules::hostPageUrl();
}

QWebEnginePage *HostPage::createWindow(WebWindowType)
{
    // Returning null means a request for a new window opens nothing.
    return nullptr;
}

void HostPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                        int line, const QString &source)
{
    if (level == ErrorMessageLevel)
        qCWarning(lcPlayer).noquote() << consoleErrorPrefix << source << line << message;
    else
        qCDebug(lcPlayer).noquote() << source << line << message;
}

void RequestGuard::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    const QString scheme = info.requestUrl().scheme();
    if (scheme != SchemeRules::schemeName() && scheme != QLatin1String("data") &&
        scheme != QLatin1String("blob"))
        info.block(true);
}

} // namespace cercavox9x
