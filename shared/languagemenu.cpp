/*
 * Fills a window's language menu with the names of the language files and carries out a click on
 * one of its items. MLSFillMenuLanguages captions one mnuLanguage item per language name, loading
 * and wiring any item the window lacks, then reads the stored choice and checks the item captioned
 * with it. LanguageItemClick acts only when its item's caption names an existing language file. It
 * then checks that item alone and makes its name the current language. Next it swaps Qt's own
 * translations, translates every loaded form and stores the name in LangSetting.ini.
 */
#include "languagemenu.h"

#include "fileprobe.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/formwidget.h"
#include "inifile.h"
#include "languagesupport.h"
#include "messagebox.h"
#include "paths.h"
#include "qttranslations.h"
#include "translateform.h"

#include <QAction>
#include <QCoreApplication>

namespace {

const QString kItems = QStringLiteral("mnuLanguage");

// Only the QAction members of the array are returned; a member of any other kind is skipped.
QList<QAction *> languageItems(const FormWidget *window)
{
    QList<QAction *> items;
    for (QObject *member : window->members(kItems)) {
        if (auto *item = qobject_cast<QAction *>(member))
            items.append(item);
    }
    return items;
}

} // namespace

void MLSFillMenuLanguages(FormWidget *window, const std::function<void(int)> &onItemClick)
{
    if (!window)
        return;
    QStringList names;
    for (const QString &file : paths::list(languageFolder(), QStringLiteral("*.lng"))) {
        // Drops the four characters of the extension: "Italiano.lng" gives "Italiano".
        const QString name = file.chopped(4);
        // A name that could not be chosen safely is not offered.
        if (isSafeLanguageName(name))
            names.append(name);
    }
    if (names.isEmpty()) {
        vb::MsgBox(QStringLiteral("Non è presente alcun file di linguaggio!"), 0,
                   QCoreApplication::applicationName());
        // The design item names no language: nothing to choose.
        if (QObject *item0 = window->control(kItems, 0))
            vbctl::setVisible(item0, false);
        return;
    }
    for (int k = 0; k < names.size(); ++k) {
        // An item that already exists keeps its wiring and visibility and only gets a new caption.
        // A member that cannot be loaded is skipped, so that name is not offered.
        QObject *item = window->control(kItems, k);
        if (!item) {
            item = window->loadMember(kItems, k);
            if (!item)
                continue;
            if (auto *action = qobject_cast<QAction *>(item); action && onItemClick)
                QObject::connect(action, &QAction::triggered, action,
                                 [onItemClick, k] { onItemClick(k); });
            vbctl::setVisible(item, true);
        }
        vbctl::setCaption(item, names.at(k));
    }
    // The stored choice is read again here, and only the first item whose caption equals it
    // exactly is checked.
    setCurrentLanguage(readLangSetting());
    for (QAction *item : languageItems(window)) {
        if (vbctl::caption(item) == CurrentLanguage()) {
            vbctl::setChecked(item, true);
            break;
        }
    }
}

void LanguageItemClick(FormWidget *window, int index)
{
    if (!window)
        return;
    const QList<QAction *> items = languageItems(window);
    // The item is looked up by index in the array itself, so an index whose member is not an
    // action changes nothing.
    auto *chosen = qobject_cast<QAction *>(window->control(kItems, index));
    if (!chosen)
        return;
    const QString name = vbctl::caption(chosen);
    const auto file = languageFilePath(name);
    // Tested before any state changes, so a caption naming no safe, existing file leaves checks,
    // language and setting as they were.
    if (!file || !FileExists(*file))
        return;
    for (QAction *item : items)
        vbctl::setChecked(item, false);
    vbctl::setChecked(chosen, true);
    setCurrentLanguage(name);
    useQtTranslations(name);

    // Guarded pointers: a form deleted while another is being translated reads as null and is
    // skipped.
    QList<QPointer<Form>> forms;
    for (Form *form : FormManager::loadedForms())
        forms.append(form);
    for (const QPointer<Form> &form : std::as_const(forms)) {
        if (form && form->widget())
            TranslateForm(form->widget());
    }
    // Stored last, after every loaded window already shows the new language.
    WriteIni(langSettingPath(), QStringLiteral("Language"), QStringLiteral("CurrentLanguage"),
             name);
}
