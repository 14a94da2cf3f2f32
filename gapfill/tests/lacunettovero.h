#pragma once

#include "closequestion.h"
#include "realprogram.h"

#include <QList>
#include <QString>

#include <optional>

// Lacunetto run for real (RealProgram): the keys a user presses to reach its windows.
namespace lacunetto::vero {

using P = RealProgram;

inline constexpr quint32 kUp = 0xff52, kRight = 0xff53, kDown = 0xff54;

// The keys that type `testo`: letters (capitals with Shift), digits, blanks and . , / -
inline QList<P::Key> tasti(const QString &testo)
{
    QList<P::Key> k;
    for (const QChar c : testo)
        k.append({c.toLower().unicode(), c.isUpper()});
    return k;
}

// A name and Enter: the name window gives way to the exercise window.
inline QList<P::Key> entra()
{
    return tasti(QStringLiteral("anna")) + QList<P::Key>{{P::kReturn}};
}

// The name window passed with entra(): the exercise window, or nothing when it does not come.
inline std::optional<P::Window> passaNome(RealProgram &programma)
{
    const auto nome = programma.waitForNextForm();
    if (!nome)
        return std::nullopt;
    programma.press(entra());
    return programma.waitForNextForm(nome->id);
}

// From the exercise window, through its menu bar: Alt lights its first item, "Impostazioni".
inline QList<P::Key> menu(const QList<P::Key> &strada)
{
    return QList<P::Key>{{P::kAlt}} + strada;
}
// "Apri", the second item.
inline QList<P::Key> apri()
{
    return menu({{kRight}, {P::kReturn}});
}
// "Stampa scheda", the last but one.
inline QList<P::Key> stampaScheda()
{
    return menu({{P::kLeft}, {P::kLeft}, {P::kReturn}});
}
// "Esci", the last.
inline QList<P::Key> esci()
{
    return menu({{P::kLeft}, {P::kReturn}});
}
// "Impostazioni", its fifth item "Informazioni", then "about".
inline QList<P::Key> about()
{
    return menu(
        {{P::kReturn}, {kDown}, {kDown}, {kDown}, {kDown}, {kRight}, {kDown}, {P::kReturn}});
}
// "Impostazioni", its third item "Modifica font", then "testo".
inline QList<P::Key> fontTesto()
{
    return menu({{P::kReturn}, {kDown}, {kDown}, {kRight}, {P::kReturn}});
}

// Waits for a window of the program, a dialog or a form as `dialogo` says, that is none of
// `gia`; it need not hold the keyboard.
inline std::optional<P::Window> nuovaFinestra(RealProgram &programma, const QList<quint32> &gia,
                                              bool dialogo, int ms = P::kPatienceMs)
{
    std::optional<P::Window> trovata;
    programma.waitFor(
        [&](const QList<P::Window> &finestre) {
            for (const P::Window &w : finestre) {
                if (w.dialog == dialogo && !gia.contains(w.id))
                    trovata = w;
            }
            return trovata.has_value();
        },
        ms);
    return trovata;
}

} // namespace lacunetto::vero
