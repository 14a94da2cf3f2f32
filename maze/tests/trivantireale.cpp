/*
 * Drives a running Trivanti from outside by keys and clicks and judges it only from screenshots,
 * polled until an expected picture shows or patience runs out. A profile saved before a restart
 * gives the walls a colour of their own, so the grid, its two border openings and the start marker
 * can be read off the pixels. A breadth-first search then gives the sides to step, which Passi
 * turns into arrow keys or Space and Enter presses; cinqueLabirinti repeats read, solve and walk
 * for the five mazes of a level.
 */
#include "maze/tests/trivantireale.h"

#include "maze/core/trivanti.h"
#include "windowtesting.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <queue>

namespace trivantireale {

namespace {

// How often the screen is looked at while waiting for it.
constexpr int kPausaMs = 50;
// Row and column change for each side, 0 up, 1 right, 2 down, 3 left: side 2 from (3, 4) lands on
// (4, 4).
constexpr int dRiga[4] = {-1, 0, 1, 0};
constexpr int dColonna[4] = {0, 1, 0, -1};

// Compares only the red, green and blue bits, so the alpha byte of a screenshot pixel never
// matters.
bool uguale(QRgb a, QRgb b)
{
    return (a & 0xFFFFFF) == (b & 0xFFFFFF);
}

// True when any pixel of the square of side 2 raggio + 1 around p has the colour; points off the
// image are skipped, so a probe at the edge still works, and raggio 1 accepts a line one pixel off
// its expected place.
bool coloreVicino(const QImage &schermo, QPoint p, int raggio, QRgb colore)
{
    for (int y = p.y() - raggio; y <= p.y() + raggio; ++y) {
        for (int x = p.x() - raggio; x <= p.x() + raggio; ++x) {
            if (schermo.valid(x, y) && uguale(schermo.pixel(x, y), colore))
                return true;
        }
    }
    return false;
}

// The stretch of `colore` along the row `y` from `x` rightwards.
int tratto(const QImage &schermo, int x, int y, QRgb colore)
{
    int n = 0;
    while (schermo.valid(x + n, y) && uguale(schermo.pixel(x + n, y), colore))
        ++n;
    return n;
}

} // namespace

// Only level and two colours differ from the defaults; 0x85C911 read as &HBBGGRR is red 0x11,
// green 0xC9, blue 0x85, which is kMuri, and 0xFF0000 is pure blue, kBarra.
trivanti::Profilo profiloDiProva(int livello)
{
    trivanti::Profilo p;
    p.Livello = livello;
    p.ColoreMuri = 0x85C911;      // kMuri, &HBBGGRR
    p.ColoreScansione = 0xFF0000; // kBarra
    return p;
}

// Both the right and bottom edges of `dove` are counted; pixels are read unchecked, so the
// rectangle is meant to lie inside the image.
int quanti(const QImage &schermo, const QRect &dove, QRgb colore)
{
    int n = 0;
    for (int y = dove.top(); y <= dove.bottom(); ++y) {
        for (int x = dove.left(); x <= dove.right(); ++x)
            n += uguale(schermo.pixel(x, y), colore);
    }
    return n;
}

bool mostraIlMenu(const QImage &schermo)
{
    return quanti(schermo, schermo.rect(), qRgb(255, 0, 0)) >= 2000;
}

bool mostraUnLabirinto(const QImage &schermo, QRgb muri)
{
    return quanti(schermo, schermo.rect(), muri) >= 400;
}

std::optional<QImage> aspettaLoSchermo(RealProgram &programma,
                                       const std::function<bool(const QImage &)> &mostra)
{
    // The deadline is set once, so time spent on slow screenshots counts against the same
    // patience.
    const QDeadlineTimer scadenza(RealProgram::kPatienceMs);
    for (;;) {
        QImage schermo = programma.screenshot();
        if (mostra(schermo))
            return schermo;
        // The screen is tested before the checks, so one last screenshot is still judged; a
        // program that has ended stops the wait at once instead of after the full patience.
        if (scadenza.hasExpired() || !programma.isRunning())
            return std::nullopt;
        QThread::msleep(kPausaMs);
    }
}

std::optional<Finestra> finoAlMenu(RealProgram &programma)
{
    // The form must appear and then show its red option; a form reached but never drawn that way
    // counts as failure.
    const auto menu = programma.startToNextForm({{RealProgram::kSpace}});
    if (!menu || !aspettaLoSchermo(programma, mostraIlMenu))
        return std::nullopt;
    return menu;
}

bool esciDalMenu(RealProgram &programma)
{
    programma.press({{RealProgram::kSpace}});
    // Success means the process ended with exit code 0, not merely that it ended.
    return programma.waitForExit() == 0;
}

bool primoAvvio(RealProgram &programma)
{
    // Short-circuits: no exit key is pressed when the menu never came.
    return finoAlMenu(programma) && esciDalMenu(programma);
}

bool salvaProfilo(RealProgram &programma, const QString &file, const trivanti::Profilo &profilo)
{
    // A fresh Trivanti carries only the copied profile; SaveProfile returns false at once if
    // FileProfilo is empty.
    trivanti::Trivanti stato;
    static_cast<trivanti::Profilo &>(stato) = profilo;
    // The profile goes in the "trivanti" folder under the settings root, which primoAvvio's first
    // run is there to create.
    stato.FileProfilo = programma.settingsRoot() + QStringLiteral("/trivanti/") + file;
    return stato.SaveProfile();
}

std::optional<Finestra> menuConProfilo(RealProgram &programma, const trivanti::Profilo &profilo)
{
    if (!primoAvvio(programma))
        return std::nullopt;
    return riavviaConProfilo(programma, profilo);
}

std::optional<Finestra> riavviaConProfilo(RealProgram &programma, const trivanti::Profilo &profilo)
{
    // The file is written while the program is stopped, so the restart reads it; no restart is
    // tried when the save fails.
    if (!salvaProfilo(programma, QStringLiteral("_predefinito.INI"), profilo) ||
        !programma.restart())
        return std::nullopt;
    return finoAlMenu(programma);
}

std::optional<Finestra> gioca(RealProgram &programma, const Finestra &menu)
{
    // The flagged Tab is the Shift+Tab of the header, moving the focus from the exit back to play
    // before Space presses it.
    programma.press({{RealProgram::kTab, true}, {RealProgram::kSpace}});
    return programma.waitForNextForm(menu.id);
}

std::optional<Finestra> finestraSopra(RealProgram &programma, const Finestra &sotto)
{
    std::optional<Finestra> trovata;
    // Rerun on each window list; trovata is never cleared, so once a focused form other than
    // `sotto` is seen the wait ends.
    programma.waitFor([&](const QList<Finestra> &finestre) {
        for (const Finestra &f : finestre) {
            if (f.id != sotto.id && programma.focusWindow() == f.id)
                trovata = f;
        }
        return trovata.has_value();
    });
    return trovata;
}

std::optional<Finestra> informazioni(RealProgram &programma, const Finestra &menu)
{
    // Item 1 is the bar's second item; two Down presses and Return then pick the second entry of
    // the menu it opens.
    if (!cliccaVoceDelMenu(programma, menu, 1))
        return std::nullopt;
    programma.press({{kGiu}, {kGiu}, {RealProgram::kReturn}});
    return programma.waitForNextForm(menu.id);
}

bool cliccaVoceDelMenu(RealProgram &programma, const Finestra &finestra, int indice)
{
    const QRect f = programma.geometry(finestra);
    const QImage schermo = programma.screenshot();
    // Fails when the window has no size yet or its corner lies off the screenshot.
    if (f.isEmpty() || !schermo.valid(f.topLeft()))
        return false;
    // The bar is as high as its colour runs down the window's left edge.
    const QRgb sfondo = schermo.pixel(f.left() + 1, f.top() + 1);
    // Rows are counted from the top while the left-edge pixel keeps the colour at (1, 1), capped
    // at a quarter of the window so a window of one colour is not taken as all bar.
    int altezza = 0;
    while (altezza < f.height() / 4 &&
           uguale(schermo.pixel(f.left() + 1, f.top() + altezza), sfondo))
        ++altezza;
    // Its items are stretches of dark text with wider gaps between them than between words.
    QList<QPair<int, int>> voci;
    // Starting above 8 lets the first dark column open an item; each dark column extends the last
    // item, and more than 8 empty columns before one start a new item. Dark columns 10-40 and
    // 56-80 with 41-55 light give items (10, 40) and (56, 80).
    int vuote = 1000;
    for (int x = f.left(); x <= f.right(); ++x) {
        bool testo = false;
        for (int y = f.top(); y < f.top() + altezza && !testo; ++y)
            testo = qGray(schermo.pixel(x, y)) < 128;
        if (!testo) {
            ++vuote;
            continue;
        }
        if (vuote > 8)
            voci.append({x, x});
        voci.last().second = x;
        vuote = 0;
    }
    if (indice >= voci.size())
        return false;
    // The click point is relative to the window: item (56, 80) in a window whose left is 0 is
    // clicked at x 68, halfway down the bar.
    const int centro = (voci.at(indice).first + voci.at(indice).second) / 2 - f.left();
    programma.click(finestra, QPoint(centro, altezza / 2));
    return true;
}

bool cliccaVoceDelLabirinto(RealProgram &programma, const Finestra &labirinto, int indice)
{
    return aspettaLoSchermo(programma,
                            [&](const QImage &schermo) {
                                // The click is tried inside the wait, only once walls show; a
                                // screen where the item is not yet found keeps the wait going
                                // until patience runs out.
                                return mostraUnLabirinto(schermo, kMuri) &&
                                       cliccaVoceDelMenu(programma, labirinto, indice);
                            })
        .has_value();
}

void salvaSchermata(RealProgram &programma, const QString &nome)
{
    // Only whether the variable is set counts, not its value.
    if (!qEnvironmentVariableIsSet("TRALVI_SCREENSHOTS"))
        return;
    const QImage schermo = programma.screenshot();
    const QString cartella = windowtesting::screenshotFolder();
    QDir().mkpath(cartella);
    // The screen size in the name keeps shots of one step on different screen sizes apart.
    schermo.save(QStringLiteral("%1/%2-%3x%4.png")
                     .arg(cartella, nome)
                     .arg(schermo.width())
                     .arg(schermo.height()));
}

bool LabirintoSulloSchermo::muro(int r, int c, int k) const
{
    // Four flags a cell, row by row from (1, 1): in a 3-column grid side 2 of (2, 3) is index ((1
    // * 3 + 2) * 4 + 2) = 22.
    return muri[static_cast<size_t>(((r - 1) * colonne + (c - 1)) * 4 + k)];
}

QRect LabirintoSulloSchermo::griglia() const
{
    return QRect(qRound(x0), qRound(y0), qRound(lato * colonne), qRound(lato * righe));
}

QPoint LabirintoSulloSchermo::centro(int r, int c) const
{
    // Cell c spans from x0 + (c - 1) lato, so its middle adds half a side: with x0 10 and lato 40,
    // cell (1, 2) centres at x 70.
    return QPoint(qRound(x0 + (c - 0.5) * lato), qRound(y0 + (r - 0.5) * lato));
}

QPoint LabirintoSulloSchermo::pressoIlLato(int r, int c, int k) const
{
    // Half a side less 2 pixels stays inside the cell, just short of the wall line of that side.
    const double verso = lato / 2 - 2;
    return centro(r, c) + QPoint(qRound(dColonna[k] * verso), qRound(dRiga[k] * verso));
}

QList<int> LabirintoSulloSchermo::strada() const
{
    // Breadth first from the entrance cell; each cell remembers the side it was entered by.
    std::vector<int> entrata(static_cast<size_t>(righe * colonne), -1);
    const auto indice = [this](int r, int c) {
        return static_cast<size_t>((r - 1) * colonne + c - 1);
    };
    std::queue<std::pair<int, int>> coda;
    coda.push({rigaEntrata, colonnaEntrata});
    // 4 marks the entrance as the root, apart from -1 for unvisited and 0-3 for the direction of
    // the step into a cell.
    entrata[indice(rigaEntrata, colonnaEntrata)] = 4;
    while (!coda.empty()) {
        const auto [r, c] = coda.front();
        coda.pop();
        for (int k = 0; k < 4; ++k) {
            const int nr = r + dRiga[k], nc = c + dColonna[k];
            if (nr < 1 || nr > righe || nc < 1 || nc > colonne || muro(r, c, k) ||
                entrata[indice(nr, nc)] != -1)
                continue;
            entrata[indice(nr, nc)] = k;
            coda.push({nr, nc});
        }
    }
    // A goal never reached gives an empty list, which cinqueLabirinti treats as failure.
    if (entrata[indice(rigaArrivo, colonnaArrivo)] == -1)
        return {};
    // Built backwards: the step out through the goal's open side first, then each cell's step
    // prepended while walking back to the entrance.
    QList<int> lati{latoArrivo};
    for (int r = rigaArrivo, c = colonnaArrivo; entrata[indice(r, c)] != 4;) {
        const int k = entrata[indice(r, c)];
        lati.prepend(k);
        r -= dRiga[k];
        c -= dColonna[k];
    }
    // The first step goes in through the entrance, so it moves the opposite way: an entrance open
    // on top (0) is entered moving down (2).
    lati.prepend((latoEntrata + 2) % 4);
    return lati;
}

QRect bordoDelLabirinto(const QImage &schermo, QRgb muri)
{
    // The union of a 1x1 rectangle for each wall-coloured pixel; empty when there is none, which
    // the size check of leggiLabirinto rejects.
    QRect bordo;
    for (int y = 0; y < schermo.height(); ++y) {
        for (int x = 0; x < schermo.width(); ++x) {
            if (uguale(schermo.pixel(x, y), muri))
                bordo |= QRect(x, y, 1, 1);
        }
    }
    return bordo;
}

std::optional<LabirintoSulloSchermo> leggiLabirinto(const QImage &schermo, QRgb muri, int righe,
                                                    int colonne, QRgb simbolo)
{
    const QRect bordo = bordoDelLabirinto(schermo, muri);
    // Fewer than 8 pixels a cell means no maze, or not one of this size.
    if (bordo.width() < colonne * 8 || bordo.height() < righe * 8)
        return std::nullopt;
    // The left border's thickness, across the middle of the second row of cells.
    const int spessore =
        tratto(schermo, bordo.left(), bordo.top() + bordo.height() * 3 / (2 * righe), muri);
    LabirintoSulloSchermo l;
    l.righe = righe;
    l.colonne = colonne;
    // x0 and y0 fall in the middle of the left and top border lines; the thickness is measured at
    // top + height * 3 / (2 righe), so 300 high over 3 rows is probed at 150 down, the middle of
    // row 2. A border 406 wide with thickness 6 over 4 columns gives lato 100.
    l.x0 = bordo.left() + spessore / 2.0;
    l.y0 = bordo.top() + spessore / 2.0;
    l.lato = (bordo.width() - spessore) / double(colonne);
    l.muri.assign(static_cast<size_t>(righe * colonne * 4), false);
    for (int r = 1; r <= righe; ++r) {
        for (int c = 1; c <= colonne; ++c) {
            for (int k = 0; k < 4; ++k) {
                // Each side is probed where its wall line should cross, half a side out from the
                // centre, within one pixel.
                const QPoint meta = l.centro(r, c) + QPoint(qRound(dColonna[k] * l.lato / 2),
                                                            qRound(dRiga[k] * l.lato / 2));
                l.muri[static_cast<size_t>(((r - 1) * colonne + c - 1) * 4 + k)] =
                    coloreVicino(schermo, meta, 1, muri);
            }
        }
    }
    // The two openings of the border, at corner cells; the start marker shows at the entrance.
    struct Apertura
    {
        int r, c, k;
    };
    QList<Apertura> aperture;
    for (const Apertura &a : {Apertura{1, 1, 0}, Apertura{1, 1, 3}, Apertura{1, colonne, 0},
                              Apertura{1, colonne, 1}, Apertura{righe, 1, 2}, Apertura{righe, 1, 3},
                              Apertura{righe, colonne, 1}, Apertura{righe, colonne, 2}}) {
        // Only the outer sides of corner cells are candidates, and exactly two must be open.
        if (!l.muro(a.r, a.c, a.k))
            aperture.append(a);
    }
    if (aperture.size() != 2)
        return std::nullopt;
    // Looks a third of a side in from the opening, within a sixth of a side, where the start
    // marker is drawn.
    const auto marcata = [&](const Apertura &a) {
        const QPoint dentro = l.centro(a.r, a.c) + QPoint(qRound(dColonna[a.k] * l.lato / 3),
                                                          qRound(dRiga[a.k] * l.lato / 3));
        return coloreVicino(schermo, dentro, qRound(l.lato / 6), simbolo);
    };
    const bool prima = marcata(aperture[0]);
    // Exactly one of the two openings must carry the marker; both or neither gives nothing.
    if (prima == marcata(aperture[1]))
        return std::nullopt;
    const Apertura entrata = prima ? aperture[0] : aperture[1];
    const Apertura arrivo = prima ? aperture[1] : aperture[0];
    l.rigaEntrata = entrata.r;
    l.colonnaEntrata = entrata.c;
    l.latoEntrata = entrata.k;
    l.rigaArrivo = arrivo.r;
    l.colonnaArrivo = arrivo.c;
    l.latoArrivo = arrivo.k;
    return l;
}

void Passi::passo(RealProgram &programma, int lato)
{
    // Arrow keys step at once and leave the highlight's count untouched.
    if (!m_scansione) {
        constexpr quint32 frecce[4] = {kSu, kDestra, kGiu, RealProgram::kLeft};
        programma.press({{frecce[lato]}});
        return;
    }
    // The highlight turns left, up, right, down; side 0 (up) is its direction 1.
    const int voluta = (lato + 1) % 4;
    QList<RealProgram::Key> tasti;
    // Space advances the counted direction until it matches, then Enter steps: from 0 (left), a
    // step right (side 1, direction 2) is Space, Space, Enter. The count carries over between
    // steps, so one Passi follows one highlight.
    for (; m_direzione != voluta; m_direzione = (m_direzione + 1) % 4)
        tasti.append(RealProgram::Key{RealProgram::kSpace});
    tasti.append(RealProgram::Key{RealProgram::kReturn});
    programma.press(tasti);
}

std::optional<Finestra> cinqueLabirinti(RealProgram &programma, const Finestra &labirinto,
                                        int righe, int colonne, QRgb muri, QRgb simbolo,
                                        QRgb percorso, Passi &passi)
{
    std::optional<QPoint> uscita; // where the last maze's path left through its goal
    for (int n = 0; n < 5; ++n) {
        // A new maze: drawn, and the last one's path gone.
        std::optional<LabirintoSulloSchermo> l;
        aspettaLoSchermo(programma, [&](const QImage &schermo) {
            // While the last maze's exit point still shows the path colour the old maze is on
            // screen and is not read; the first maze has no such point.
            if (!uscita || !uguale(schermo.pixel(*uscita), percorso))
                l = leggiLabirinto(schermo, muri, righe, colonne, simbolo);
            return l.has_value();
        });
        if (!l)
            return std::nullopt;
        const QList<int> strada = l->strada();
        if (strada.isEmpty())
            return std::nullopt;
        for (const int lato : strada)
            passi.passo(programma, lato);
        // After the fifth maze there is neither the solved check nor Space; the window that comes
        // next is awaited instead.
        if (n == 4)
            break;
        // Solved once the path went out through the goal; Space then presses the next-maze
        // button, which has the focus.
        uscita = l->pressoIlLato(l->rigaArrivo, l->colonnaArrivo, l->latoArrivo);
        // When the path never reaches the exit point within patience, the walk fails.
        if (!aspettaLoSchermo(programma, [&](const QImage &schermo) {
                return uguale(schermo.pixel(*uscita), percorso);
            }))
            return std::nullopt;
        programma.press({{RealProgram::kSpace}});
    }
    return finestraSopra(programma, labirinto);
}

} // namespace trivantireale
