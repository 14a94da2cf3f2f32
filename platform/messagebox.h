#pragma once

#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

// Message boxes by the original style numbers: buttons 0 OK, 1 OK/Cancel, 3 Yes/No/Cancel,
// 4 Yes/No; icons 16 stop, 32 question, 48 warning, 64 information (added together).
// The answer is the original one: OK 1, Cancel 2, Yes 6, No 7.
namespace vb {

enum MsgBoxAnswer { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

// Not an original style: added to one, the buttons read in Italian ("Sì", "No", "Annulla")
// as if asked for in that language below, for a message whose text the program fixes in
// Italian. Without it they speak the language of the translation.
inline constexpr int kItalianButtons = 0x1000000;

struct MsgBoxCall
{
    QString prompt;
    int style = 0;
    QString title;
    // The language the buttons read in; none: the translation's the program has loaded.
    std::optional<QLocale> buttons;
};

int MsgBox(const QString &prompt, int style = 0, const QString &title = QString());

// MsgBox with its buttons in `buttons`'s language, as Qt words them there, whatever translation
// the program has loaded now: for a text read in that language earlier.
int MsgBoxIn(const QString &prompt, int style, const QString &title, const QLocale &buttons);

// Tests answer message boxes without a window: while a responder is set, MsgBox calls it
// instead of showing a box. Pass nullptr to show real boxes again.
using MsgBoxResponder = std::function<int(const MsgBoxCall &)>;
void setMsgBoxResponder(MsgBoxResponder responder);

} // namespace vb
