/*
 * Shows the settings warning at most once for each SettingsWarning. afterSave ignores saves that
 * succeeded. On the first failure it builds a message naming either the folder or the file, adds a
 * closing line naming the program, and shows it through vb::MsgBox with the program name as title.
 * Each line comes from text(), which takes the language file's string when there is one and
 * otherwise the Italian given in place.
 */
#include "settingswarning.h"

#include "languagesupport.h"
#include "messagebox.h"
#include "paths.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

SettingsWarning::SettingsWarning(QString program, bool translated)
    : m_program(std::move(program)), m_translated(translated)
{
}

bool SettingsWarning::afterSave(bool saved, const QString &file)
{
    // std::exchange sets m_shown and hands back its old value, so every failure after the first
    // returns false without a box. A successful save leaves m_shown untouched, so a later failure
    // still warns.
    if (saved || std::exchange(m_shown, true))
        return false;
    const QFileInfo asked(file);
    const QString folder = asked.path();
    const QFileInfo folderInfo(folder);
    QString where;
    // A folder that is missing or read-only is named as the cause; otherwise the folder is usable
    // and the file itself is to blame.
    if (!folderInfo.isDir() || !folderInfo.isWritable())
        where =
            text("0030",
                 QStringLiteral("Non è possibile salvare le impostazioni in questa cartella:")) +
            QStringLiteral("\r\n") + QDir::toNativeSeparators(folder);
    else
        // The name as it stands in the folder, whatever its capitals.
        where = text("0032",
                     QStringLiteral("Non è possibile salvare le impostazioni in questo file:")) +
                QStringLiteral("\r\n") +
                QDir::toNativeSeparators(paths::resolve(folder, asked.fileName()));
    vb::MsgBox(where + QStringLiteral("\r\n") +
                   text("0031", QStringLiteral("%1 continua, ma le impostazioni non verranno "
                                               "ricordate.")
                                    .arg(m_program)),
               48, m_program);
    return true;
}

QString SettingsWarning::text(const char *id, const QString &italian) const
{
    // Without a language file the box must still say something.
    const QString translated = m_translated ? GetLangString(QString::fromLatin1(id)) : QString();
    // An id the language file lacks gives an empty string, which falls back to the Italian as
    // well.
    return translated.isEmpty() ? italian : translated;
}
