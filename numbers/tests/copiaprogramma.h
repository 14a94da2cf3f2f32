#pragma once

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>

namespace pomarelle {

// The real program copied with every file beside it into `cartella`, so that a test may change
// those files and leave the build's own alone: the copy's executable, or "" when copying
// failed.
inline QString copiaProgramma(const QString &cartella)
{
    const QFileInfo programma(QStringLiteral(TRALVI_PROGRAM_FILE));
    if (QProcess::execute(
            QStringLiteral("cp"),
            {QStringLiteral("-a"), programma.absolutePath() + QStringLiteral("/."), cartella}) != 0)
        return QString();
    return QDir(cartella).filePath(programma.fileName());
}

} // namespace pomarelle
