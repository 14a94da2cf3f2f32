#include "keyboardtest.h"

// Lacunetto run for real, by keys alone, on a text given with S=: after each box that the
// exercise window's menu bar opens (the exit question answered "No", the "Apri" dialog, the
// font dialog, the about window), the window has the keyboard again and Enter moves on to the
// next hole; the menu bar shows the item the keys reach.
int main(int argc, char *argv[])
{
    using P = RealProgram;
    constexpr quint32 kDown = 0xff54;
    // A name and Enter pass the name window.
    const QList<QList<P::Key>> toExercise = {{{'a'}, {'n'}, {'n'}, {'a'}, {P::kReturn}}};
    // The menu bar: "Impostazioni", "Apri", "Azzera conteggio", "Leggi testo", "Stampa
    // scheda", "Esci". Enter opens "Impostazioni" on its first item: "Suoni", "Modalità",
    // "Modifica font" ("testo", "bottoni"), "Lingua", "Informazioni" ("documentazione",
    // "about").
    const QList<P::Key> fontTesto = {{P::kAlt}, {P::kReturn}, {kDown},
                                     {kDown},   {P::kRight},  {P::kReturn}};
    const QList<P::Key> about = {{P::kAlt}, {P::kReturn}, {kDown}, {kDown},     {kDown},
                                 {kDown},   {P::kRight},  {kDown}, {P::kReturn}};
    const WindowByKeys esercizio{
        .name = "exercise window",
        .toWindow = toExercise,
        .boxes = {{"Esci, No by Escape", menuBarItem(-1), {{P::kEscape}}},
                  {"Apri, left with Escape", menuBarItem(1), {{P::kEscape}}},
                  {"font of the text, left with Escape", fontTesto, {{P::kEscape}}},
                  // "Chiudi" has the focus.
                  {"about, Chiudi", about, {{P::kSpace}}}},
        .next = {{P::kReturn}},
        .arguments = {
            QStringLiteral("S=" TRALVI_PROGRAM_FOLDER "/testilacunetto/Il gatto Micio.txt")}};
    return runKeyboardTest(argc, argv, QStringLiteral(TRALVI_PROGRAM_FILE), {esercizio},
                           toExercise);
}
