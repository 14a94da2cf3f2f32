#include "messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace vb {
namespace {

MsgBoxResponder &responder()
{
    static MsgBoxResponder r;
    return r;
}

} // namespace

void setMsgBoxResponder(MsgBoxResponder r)
{
    responder() = std::move(r);
}

int MsgBox(const QString &prompt, int style, const QString &title)
{
    if (responder())
        return responder()(MsgBoxCall{prompt, style, title});

    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    // Texts come from language files: never let Qt read them as rich text (which could load
    // local images).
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
    QAbstractButton *yes = nullptr, *no = nullptr, *ok = nullptr;
    switch (style & 0x7) {
    case 1:
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
        break;
    case 3:
        yes = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
        box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
        break;
    case 4:
        yes = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
        break;
    default:
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        break;
    }
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    if (clicked && clicked == yes)
        return vbYes;
    if (clicked && clicked == no)
        return vbNo;
    if (clicked && clicked == ok)
        return vbOK;
    // Escape or closing the box: Cancel when there is one, else the only answer there is.
    if ((style & 0x7) == 4)
        return vbNo;
    return (style & 0x7) == 0 ? vbOK : vbCancel;
}

} // namespace vb
