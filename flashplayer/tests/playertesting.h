#pragma once

#include "flashplayer/tests/fixture.h"
#include "flashplayer/ui/hostpage.h"
#include "windowtesting.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <memory>
#include <optional>

namespace cercavox9x {

// The keys go where a real key press goes: to the widget with the focus.
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

// Any console error of the player's page fails the test function that calls this.
inline void failOnConsoleErrors()
{
    QTest::failOnWarning(QRegularExpression(
        u'^' + QRegularExpression::escape(QLatin1String(HostPage::consoleErrorPrefix))));
}

// Lays out a program folder: the player's files of the built program (linked) and the given
// test movies in "swf", each the fixture of its file name, in the subfolder its path names.
inline bool makePlayerFolder(const QString &folder, const QString &builtProgram,
                             const QStringList &movies)
{
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("swf")) ||
        !QFile::link(builtProgram + QStringLiteral("/ruffle"), dir.filePath("ruffle")))
        return false;
    for (const QString &movie : movies) {
        QFile f(dir.filePath(QStringLiteral("swf/") + movie));
        if (!dir.mkpath(QFileInfo(f).path()) || !f.open(QIODevice::WriteOnly) ||
            f.write(fixture(QFileInfo(f).fileName())) < 0)
            return false;
    }
    return true;
}

// The value of `script` run in the page of `view`, in a world of its own; an invalid value when
// the page gives none.
inline QVariant pageAnswer(QWebEngineView *view, const QString &script)
{
    const auto answer = std::make_shared<std::optional<QVariant>>();
    view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                [answer](const QVariant &value) { *answer = value; });
    const QDeadlineTimer deadline(windowtesting::kPatienceMs);
    while (!answer->has_value() && !deadline.hasExpired())
        QTest::qWait(10);
    return answer->value_or(QVariant());
}

// Waits until the page of `view` has drawn `frames` more frames of its own, each at least a
// sixtieth of a second after the one before: time in which a movie left playing would go on.
inline bool pageDrewFrames(QWebEngineView *view, int frames)
{
    pageAnswer(view, QStringLiteral("window.framesLeft = %1;"
                                    "(function next() {"
                                    "  if (--window.framesLeft > 0) requestAnimationFrame(next);"
                                    "})();")
                         .arg(frames));
    const QDeadlineTimer deadline(windowtesting::kPatienceMs);
    while (!deadline.hasExpired()) {
        if (pageAnswer(view, QStringLiteral("window.framesLeft")).toInt() <= 0)
            return true;
        QTest::qWait(10);
    }
    return false;
}

} // namespace cercavox9x
