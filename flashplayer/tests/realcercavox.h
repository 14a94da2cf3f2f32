#pragma once

#include "realprogram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <functional>

namespace cercavox9x {

// A Cercavox9x of its own for a test of the real program, which finds its files beside itself:
// the built executable copied into a temporary folder with the built player's files linked in,
// and an empty "swf" folder; the test puts there what it needs.
class ProgramCopy
{
public:
    explicit ProgramCopy(const QString &builtProgram)
    {
        const QFileInfo built(builtProgram);
        const QDir dir(m_dir.path());
        m_valid = m_dir.isValid() && dir.mkpath(QStringLiteral("swf")) &&
                  QFile::copy(builtProgram, executable()) &&
                  QFile::link(built.dir().filePath(QStringLiteral("ruffle")),
                              dir.filePath(QStringLiteral("ruffle")));
    }

    bool isValid() const { return m_valid; }
    QString executable() const { return m_dir.filePath(QStringLiteral("Cercavox9x")); }
    // A path in the program's folder.
    QString at(const QString &relative) const { return m_dir.filePath(relative); }

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};

// The movie area of the program's window as the screen shows it now: below the title bar
// (41 pixels), left of the column (162 pixels).
inline QImage movieArea(RealProgram &program, const RealProgram::Window &window)
{
    const QRect inside = program.geometry(window);
    return program.screenshot().copy(inside.x(), inside.y() + 41, inside.width() - 162,
                                     inside.height() - 41);
}

// Waits until the movie area of the window shows what `shows` looks for, while the program runs.
inline bool waitForMovieArea(RealProgram &program, const RealProgram::Window &window,
                             const std::function<bool(const QImage &)> &shows)
{
    return program.waitFor(
        [&](const QList<RealProgram::Window> &) { return shows(movieArea(program, window)); });
}

} // namespace cercavox9x
