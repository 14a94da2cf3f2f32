#include "flashplayer/ui/webenginesetup.h"

#include "flashplayer/core/schemerules.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QWebEngineUrlScheme>

#include <unistd.h>

namespace cercavox9x {

void prepareWebEngine()
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qunsetenv("QTWEBENGINE_REMOTE_DEBUGGING"); // no developer tools
    // The page is drawn in software, as the Flash player of old drew its movies: no OpenGL child
    // ever joins the window (which would make Qt destroy the window and make it anew, losing the
    // keyboard focus), no graphics driver is needed, and memory stays about half as large.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The program writes nothing: no compiled shaders in the user's cache either.
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);

    QWebEngineUrlScheme scheme(SchemeRules::schemeName().toLatin1());
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setDefaultPort(QWebEngineUrlScheme::PortUnspecified);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

} // namespace cercavox9x
