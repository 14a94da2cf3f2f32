/*
 * Defines the four sequence layouts and the window that plays them. Row Image1 shows the n
 * pictures in order for one display, then is emptied while the same pictures appear as shuffled
 * choices in Image2. A right pick fills its position in the row and empties and disables that
 * choice, and the next button shows only when the rules reach Complete. A wrong pick replays the
 * whole sequence. Command1_Click moves the rules on to a new one.
 */
#include "memory/ui/formsequenza.h"

#include "memory/ui/vascorel2app.h"

#include "forms/controls.h"
#include "forms/designtable.h"
#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "vbtimer.h"

namespace vascorel2 {

using design::Control;
using design::Kind;

// The fields in struct order: name, n, design area, picture size, lefts shared by both rows, row
// top, choices top and first-slot left.
const ProgettoSequenza kForm8{"Form8",      2,    {9540, 6765}, {2415, 2175},
                              {2040, 4920}, 1080, 3480,         2040};
const ProgettoSequenza kForm7{"Form7",           3,    {9705, 6720}, {2415, 2175},
                              {600, 3480, 6360}, 1080, 3480,         600};
const ProgettoSequenza kForm6{"Form6", 4,    {9405, 6810}, {1815, 1815}, {120, 2160, 4200, 6240},
                              1080,    3240, 120};
const ProgettoSequenza kForm5{
    "Form5", 5, {9510, 6810}, {1695, 1695}, {120, 1920, 3720, 5520, 7320}, 1080, 3120, 120};

// These windows put the faces at top 120.
FormSequenza::FormSequenza(Vascorel2App &app, const ProgettoSequenza &progetto)
    : FormGiocoDi(app, progetto, 120)
{
}

void FormSequenza::aggiungiControlli(FormWidget *w)
{
    const ProgettoSequenza &p = m_progetto;
    std::vector<Control> t;
    // Both rows are built with the same lefts and size, so position k of the row sits directly
    // above choice k at design size. Only the row starts visible.
    for (const auto &[nome, top] : {std::pair{QStringLiteral("Image1"), p.rigaTop},
                                    std::pair{QStringLiteral("Image2"), p.scelteTop}}) {
        for (int k = 0; k < p.n; ++k) {
            Control c = design::control(Kind::Image, nome, k, {}, p.lefts[k], top,
                                        p.immagine.width(), p.immagine.height());
            c.stretch = true;
            c.border = true;
            c.visible = nome == QStringLiteral("Image1");
            t.push_back(c);
        }
    }
    design::buildControls(w, t);
}

void FormSequenza::GeneraEsercizio()
{
    // mostraSequenza hides the next button, so this does not need to.
    m_gioco.GeneraEsercizio();
    nuovoEsercizio();
    mostraSequenza();
}

void FormSequenza::mostraSequenza()
{
    nascondiAvanti();
    // The row and its choices show each picture from one read, kept for the replays.
    QList<ImageBox *> riga;
    for (int k = 0; k < m_progetto.n; ++k) {
        // Choice k gets the same picture as row position k, and keeps it when the shuffle later
        // moves it.
        caricaImmagine(Image1(k), m_gioco.ExerciseArchive, m_gioco.SequencePictures[k]);
        caricaImmagine(Image2(k), m_gioco.ExerciseArchive, m_gioco.SequencePictures[k]);
        riga.append(Image1(k));
    }
    for (int k = 0; k < m_progetto.n; ++k) {
        Image1(k)->setVisible(true);
        Image2(k)->setEnabled(true);
        Image2(k)->setVisible(false);
    }
    // Only the row's pictures must be drawn before the display time starts.
    avviaVisualizzazione(riga);
}

void FormSequenza::Timer1_Timer()
{
    Timer1()->setEnabled(false);
    m_gioco.fineVisualizzazione();
    ScombiccheraPosti();
    for (int k = 0; k < m_progetto.n; ++k) {
        // The row frames stay on screen but empty, ready to be filled as picks come right.
        svuota(Image1(k));
        Image2(k)->setVisible(true);
    }
}

void FormSequenza::Image2_Click(int index)
{
    const Esito esito = m_gioco.clic(index);
    if (esito == Esito::Nulla)
        return;
    mostraEsito(esito == Esito::Giusto);
    if (esito == Esito::Giusto) {
        // Choice index equals sequence position, so a right pick refills that position of the row
        // with its picture.
        caricaImmagine(Image1(index), m_gioco.ExerciseArchive, m_gioco.SequencePictures[index]);
        svuota(Image2(index));
        Image2(index)->setEnabled(false);
        if (m_gioco.fase() == GiocoSequenza::Fase::Complete)
            mostraAvanti();
        return;
    }
    // The rules have set up the replay: the same sequence from position 0.
    for (int k = 0; k < m_progetto.n; ++k) {
        Image1(k)->setVisible(true);
        Image2(k)->setVisible(false);
    }
    // No nuovoEsercizio here, so the replay shows the same sequence.
    mostraSequenza();
}

void FormSequenza::Command1_Click()
{
    // The rules move on first; the old reads are dropped before the new sequence is requested.
    m_gioco.avanti();
    nuovoEsercizio();
    mostraSequenza();
}

ImageBox *FormSequenza::Image1(int index) const
{
    return ctl<ImageBox>(QStringLiteral("Image1"), index);
}

} // namespace vascorel2
