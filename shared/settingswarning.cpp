#include "settingswarning.h"

#include "languagesupport.h"
#include "messagebox.h"

#include <QDir>

#include <utility>

SettingsWarning::SettingsWarning(QString program, bool translated)
    : m_program(std::move(program)), m_translated(translated)
{
}

bool SettingsWarning::afterSave(bool saved, const QString &folder)
{
    if (saved || std::exchange(m_shown, true))
        return false;
    vb::MsgBox(text("0030", QStringLiteral("Non è possibile salvare le impostazioni in questa "
                                           "cartella:")) +
                   QStringLiteral("\r\n") + QDir::toNativeSeparators(folder) +
                   QStringLiteral("\r\n") +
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
    return translated.isEmpty() ? italian : translated;
}
