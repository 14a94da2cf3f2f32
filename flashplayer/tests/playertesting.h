#pragma once

#include "flashplayer/tests/fixture.h"
#include "flashplayer/ui/hostpage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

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

} // namespace cercavox9x
