#pragma once

#include "maze/core/profilo.h"
#include "realprogram.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Trivanti run for real (RealProgram) as a teacher and a child use it: a profile saved before
// the start, the menu's buttons and menu bar reached by keys and clicks, and mazes read off the
// screen and walked to their goal with the arrow keys or with the two switches.
namespace trivantireale {

using Finestra = RealProgram::Window;

// The colours of the tests' profiles, as the screen shows them: the walls in a colour nothing
// else on the screen has, the start marker and the forward path at their defaults, the
// scanning bar in pure blue.
inline const QRgb kMuri = qRgb(0x11, 0xC9, 0x85);
inline const QRgb kSimbolo = qRgb(255, 0, 0);
inline const QRgb kPercorso = qRgb(0, 192, 0);
inline const QRgb kBarra = qRgb(0, 0, 255);

// A profile at `livello` (0 for level 1) with the walls and the scanning bar in those colours.
trivanti::Profilo profiloDiProva(int livello);

// X key symbols of the arrow keys.
constexpr quint32 kSu = 0xff52, kDestra = 0xff53, kGiu = 0xff54;

// The pixels of `colore` on `schermo` inside `dove`.
int quanti(const QImage &schermo, const QRect &dove, QRgb colore);

// The level menu after its set-up, which shows the current level's option in red (a larger
// patch than the start marker of a maze).
bool mostraIlMenu(const QImage &schermo);
// A maze whose walls are drawn in `muri`.
bool mostraUnLabirinto(const QImage &schermo, QRgb muri);

// Waits until the screen shows what `mostra` looks for: that screen, or nothing when it does not
// come within RealProgram::kPatienceMs.
std::optional<QImage> aspettaLoSchermo(RealProgram &programma,
                                       const std::function<bool(const QImage &)> &mostra);

// From the splash to the level menu after its set-up: Space on "Avvio", where the focus starts.
std::optional<Finestra> finoAlMenu(RealProgram &programma);
// Ends the program through the menu's exit, where the focus starts: Space.
bool esciDalMenu(RealProgram &programma);

// Ends the first run at once through the menu's exit, so its settings folders exist.
bool primoAvvio(RealProgram &programma);
// Saves `profilo` as the profile file `file` ("_predefinito.INI", "Anna.ini") of the program's
// settings folder.
bool salvaProfilo(RealProgram &programma, const QString &file, const trivanti::Profilo &profilo);
// A teacher's saved settings: after primoAvvio(), `profilo` is saved as the default user's,
// and the program starts again, up to the level menu.
std::optional<Finestra> menuConProfilo(RealProgram &programma, const trivanti::Profilo &profilo);
// The same once the program has ended: `profilo` saved, the program started again up to the menu.
std::optional<Finestra> riavviaConProfilo(RealProgram &programma, const trivanti::Profilo &profilo);

// The menu's play button (Shift+Tab from "Esci", where the focus starts, then Space): the maze
// window of the level that the menu shows.
std::optional<Finestra> gioca(RealProgram &programma, const Finestra &menu);

// Waits for a form other than `sotto` holding the keyboard, `sotto` still shown or not: a
// window the program opens over another, or one it shows before it takes the other away.
std::optional<Finestra> finestraSopra(RealProgram &programma, const Finestra &sotto);

// The about window, from the menu bar of the menu: "Informazioni", then its second item, "about".
std::optional<Finestra> informazioni(RealProgram &programma, const Finestra &menu);

// Clicks item `indice` (0 the first) of the menu bar of `finestra`, found on the screen as a
// stretch of text in the bar along its top edge. False when the bar has no such item. Only for a
// window the screen already shows: a window just opened may still show what was under it.
bool cliccaVoceDelMenu(RealProgram &programma, const Finestra &finestra, int indice);
// The same on a maze window of a profile with walls in kMuri, once the screen shows its maze:
// until then it may still show the menu's own bar there. False when that never comes.
bool cliccaVoceDelLabirinto(RealProgram &programma, const Finestra &labirinto, int indice);

// With TRALVI_SCREENSHOTS set, saves the screen as <build folder>/screenshots/<nome>-<W>x<H>.png.
void salvaSchermata(RealProgram &programma, const QString &nome);

// A maze as the screen shows it, its walls in a colour that nothing else on the screen has.
// Cells are numbered from 1 as in the program; sides 0 up, 1 right, 2 down, 3 left.
struct LabirintoSulloSchermo
{
    int righe = 0;
    int colonne = 0;
    double x0 = 0; // the grid's top-left corner and cell side, in screen pixels
    double y0 = 0;
    double lato = 0;
    std::vector<bool> muri; // (r, c, side)
    // The entrance and the goal: a corner cell and its open outer side.
    int rigaEntrata = 0, colonnaEntrata = 0, latoEntrata = 0;
    int rigaArrivo = 0, colonnaArrivo = 0, latoArrivo = 0;

    bool muro(int r, int c, int lato) const;
    // The grid on the screen, its border lines included.
    QRect griglia() const;
    QPoint centro(int r, int c) const;
    // A point inside cell (r, c), a few pixels from the middle of its side `lato`.
    QPoint pressoIlLato(int r, int c, int lato) const;
    // The sides to step through from outside the entrance to outside the goal.
    QList<int> strada() const;
};

// What the walls drawn in `muri` cover on `schermo`: the grid with its border lines.
QRect bordoDelLabirinto(const QImage &schermo, QRgb muri);

// The maze of righe x colonne cells whose walls are drawn in `muri` on `schermo`, with the
// start marker in `simbolo` on its entrance; nothing when no such maze shows.
std::optional<LabirintoSulloSchermo> leggiLabirinto(const QImage &schermo, QRgb muri, int righe,
                                                    int colonne, QRgb simbolo);

// How a child steps: the arrow keys, or the two switches of manual scanning (Space turns the
// highlighted direction, Enter steps) with the highlight's direction counted here.
class Passi
{
public:
    explicit Passi(bool scansione) : m_scansione(scansione) {}
    // One step towards side `lato`.
    void passo(RealProgram &programma, int lato);

private:
    bool m_scansione;
    int m_direzione = 0; // the highlight: 0 left, 1 up, 2 right, 3 down, from the window's set-up
};

// Walks the five mazes of a level on the maze window `labirinto` to their goals, pressing
// Space on the next-maze button between them: the window that follows the fifth (the
// level-completed window), as soon as it holds the keyboard. The profile's walls are in `muri`, its
// start marker in `simbolo` and its forward path in `percorso`.
std::optional<Finestra> cinqueLabirinti(RealProgram &programma, const Finestra &labirinto,
                                        int righe, int colonne, QRgb muri, QRgb simbolo,
                                        QRgb percorso, Passi &passi);

} // namespace trivantireale
