#include "messagebox.h"

#include "qtcatalogue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace vb {
namespace {

MsgBoxResponder &responder()
{
    static MsgBoxResponder r;
    return r;
}

// Words the buttons as Qt's catalogue for `language` does; the source texts are Qt's English.
void wordButtons(QMessageBox &box, const QLocale &language)
{
    const std::unique_ptr<QTranslator> catalogue = qtCatalogue(language);
    for (const auto &[which, source] : {std::pair{QMessageBox::Yes, "&Yes"},
                                        {QMessageBox::No, "&No"},
                                        {QMessageBox::Ok, "OK"},
                                        {QMessageBox::Cancel, "Cancel"}}) {
        QAbstractButton *button = box.button(which);
        if (!button)
            continue;
        const QString text = catalogue ? catalogue->translate("QPlatformTheme", source) : QString();
        button->setText(text.isEmpty() ? QString::fromLatin1(source) : text);
    }
}

int show(const MsgBoxCall &call)
{
    const auto &[prompt, style, title, language] = call;
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    // Language files are outside text: never let Qt take it for HTML (which could load
    // pictures from anywhere on the disk).
    box.setTextFormat(Qt::PlainText);
    box.setText(prompt);
    switch (style & 0x70) {
    case 16:
        box.setIcon(QMessageBox::Critical);
        break;
    case 32:
        box.setIcon(QMessageBox::Question);
        break;
    case 48:
        box.setIcon(QMessageBox::Warning);
        break;
    case 64:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    // Qt's standard buttons speak the language of the translation the program installed
    // ("Sì", "No", "Annulla" in Italian, "Yes", "No", "Cancel" in English).
    QMessageBox::StandardButtons buttons;
    switch (style & 0x7) {
    case 1:
        buttons = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    case 3:
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    case 4:
        buttons = QMessageBox::Yes | QMessageBox::No;
        break;
    default:
        buttons = QMessageBox::Ok;
        break;
    }
    box.setStandardButtons(buttons);
    if (language)
        wordButtons(box, *language);
    // The first button answers Enter and holds the focus, so Space answers it too.
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return vbYes;
    case QMessageBox::No:
        return vbNo;
    case QMessageBox::Ok:
        return vbOK;
    default:
        break;
    }
    // Escape or closing the box: Cancel when there is one, else the only answer there is.
    if ((style & 0x7) == 4)
        return vbNo;
    return (style & 0x7) == 0 ? vbOK : vbCancel;
}

int ask(const MsgBoxCall &call)
{
    return responder() ? responder()(call) : show(call);
}

} // namespace

void setMsgBoxResponder(MsgBoxResponder r)
{
    responder() = std::move(r);
}

int MsgBox(const QString &prompt, int style, const QString &title)
{
    std::optional<QLocale> buttons;
    if (style & kItalianButtons)
        buttons = QLocale(QLocale::Italian);
    return ask(MsgBoxCall{prompt, style, title, buttons});
}

int MsgBoxIn(const QString &prompt, int style, const QString &title, const QLocale &buttons)
{
    return ask(MsgBoxCall{prompt, style, title, buttons});
}

} // namespace vb
