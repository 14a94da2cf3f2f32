/*
 * Drives the maze's input handler on a small fixture maze through key releases and timer ticks, in
 * arrow, manual-scanning and automatic-scanning modes, then reads back the steps, wall hits,
 * current cell, scanning direction and the highlight left on a recording surface. init rebuilds
 * the state, sounds, engine and handler before every test and puts the path at its start, so each
 * case begins at cell 0,1 with no points. premi turns a word list into handler calls in the order
 * the program makes them, and evidenziata replays the recorded box calls to find the stub still on
 * show. The remaining tests check where direction stubs end, the exact drawing sequence of a
 * redraw, a window with no surface and the scanning interval for a given speed.
 */
#include "maze/core/ingresso.h"
#include "maze/core/mosse.h"
#include "maze/core/suonitrivanti.h"
#include "maze/core/trivanti.h"
#include "maze/tests/labirintoprova.h"

#include "keycodes.h"
#include "sound.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace trivanti;

// Arrow keys, manual and automatic scanning on a small fixture maze: sequences of keys and
// ticks with the counts, the path and the highlighted direction they leave.
class TestIngresso : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void sequenze_data();
    void sequenze();
    void manualeFinoAllArrivoEPoiUnTastoPassaAlProssimo();
    void automaticaFinoAllArrivoSoloConSpazio();
    void frecceDopoLArrivoDannoSoloIlFuoco();
    void stubFinisceAllaLineaDelMuro_data();
    void stubFinisceAllaLineaDelMuro();
    void lineaCancellaLaPrecedenteERidisegna();
    void togliLineeCancellaTutteEQuattro();
    void finestraScaricataNonDisegna();
    void intervalloScansione_data();
    void intervalloScansione();

private:
    void premi(const QString &tasti);
    // The highlight the drawing leaves on show: "3@300,300" (direction at point), "" for none.
    QString evidenziata() const;

    // Stands in for both the window the handler asks and the one the engine reports moves to, and
    // only records what it is told. premioMostrato makes the next-maze button visible and takes
    // the focus to it, which is what turns later keys on the scanning control into clicks of that
    // button.
    struct Finestra final : FinestraIngresso, ReazioniMosse
    {
        // Set in init only after the handler exists, because the handler is built with a reference
        // to this window; RidisegnaRotazione below forwards through it, so it must not be called
        // before then.
        IngressoLabirinto *ingresso = nullptr;
        bool avantiVisibile = false;
        QString fuoco;
        int clicAvanti = 0;
        int serie = 0;

        bool bottoneAvantiVisibile() const override { return avantiVisibile; }
        void fuocoAvanti() override { fuoco = QStringLiteral("avanti"); }
        void BottoneAvanti_Click() override { ++clicAvanti; }
        void fuocoScansione(int modalita) override
        {
            fuoco = modalita == 1 ? QStringLiteral("manuale") : QStringLiteral("automatica");
        }
        void passiCambiati(int) override {}
        void colpiCambiati(int) override {}
        void premioMostrato(int) override
        {
            avantiVisibile = true;
            fuoco = QStringLiteral("avanti");
        }
        void serieCompletata() override { ++serie; }
        void RidisegnaRotazione() override { ingresso->RidisegnaRotazione(); }
    };

    // init rebuilds these in dependency order: the sounds need the state, the engine needs state,
    // sounds and window, and the handler needs engine, state and window.
    std::unique_ptr<Trivanti> m_stato;
    RecordingSoundSink m_sink;
    RecordingMusicDevice m_musica;
    std::unique_ptr<SuoniTrivanti> m_suoni;
    Finestra m_finestra;
    SuperficieRegistrata m_sup;
    std::unique_ptr<MotoreLabirinto> m_motore;
    std::unique_ptr<IngressoLabirinto> m_ingresso;
};

namespace {

// Set as ColoreScansione in init; evidenziata reads a box in this colour as a highlight drawn.
constexpr long long kScansione = 0xFF00FF;
// A box in this colour over the same stub is read as that highlight erased, as in "box 300,300
// 120,300 &HC0FFFF" for the left stub at 300,300.
constexpr long long kSfondo = 0xC0FFFF;

// The only words premi accepts besides "tick"; any other word makes at() throw, so a typo in a row
// stops the test instead of pressing nothing.
const std::map<QString, int> kTasti = {
    {"Left", vbkeys::vbKeyLeft},    {"Up", vbkeys::vbKeyUp},         {"Right", vbkeys::vbKeyRight},
    {"Down", vbkeys::vbKeyDown},    {"Num4", vbkeys::vbKeyNumpad4},  {"Num8", vbkeys::vbKeyNumpad8},
    {"Num6", vbkeys::vbKeyNumpad6}, {"Num2", vbkeys::vbKeyNumpad2},  {"Space", vbkeys::vbKeySpace},
    {"Enter", vbkeys::vbKeyReturn}, {"A", vbkeys::vbKeyLetter('A')},
};

} // namespace

void TestIngresso::init()
{
    m_stato = std::make_unique<Trivanti>();
    m_stato->ColoreScansione = kScansione;
    m_suoni = std::make_unique<SuoniTrivanti>(*m_stato, m_sink, m_musica, QStringLiteral("/p"));
    // The window is a member rather than a pointer, so it is reset by assignment to drop the
    // focus, clicks, series and visible button of the previous test.
    m_finestra = Finestra{};
    // Cleared so the calls compared in a test are only those that test causes.
    m_sup.chiamate.clear();
    m_motore =
        std::make_unique<MotoreLabirinto>(FinestraLabirinto::Lab0, *m_stato, *m_suoni, m_finestra);
    preparaLabirintoProva(*m_motore, m_sup);
    Percorso &p = m_motore->percorso;
    // Reset, back to the start and start point inserted: Passi and Colpi are 0 and AllaPartenza
    // holds, which every zero-step row expects.
    p.AzzeraVariabili();
    p.tornaAllaPartenza(m_motore->partenzaArrivo);
    p.InserisciPartenza();
    m_ingresso = std::make_unique<IngressoLabirinto>(*m_motore, *m_stato, m_finestra);
    m_finestra.ingresso = m_ingresso.get();
}

// Each word a key released ("Space", "Down" ...) or "tick". The window sees every key first,
// then the scanning control of the mode, which holds the focus.
void TestIngresso::premi(const QString &tasti)
{
    // SkipEmptyParts lets rows carry extra spaces; an empty string presses nothing.
    const QStringList parole = tasti.split(u' ', Qt::SkipEmptyParts);
    for (const QString &parola : parole) {
        if (parola == QLatin1String("tick")) {
            m_ingresso->Timer1_Timer();
            continue;
        }
        const int codice = kTasti.at(parola);
        // Arrow mode (0) has only this form handler; modes 1 and 2 also pass the key to their own
        // scanning control, read from ModalitaInput at each word.
        m_ingresso->Form_KeyUp(codice);
        if (m_stato->ModalitaInput == 1)
            m_ingresso->PictureScansioneManuale_KeyUp(codice);
        else if (m_stato->ModalitaInput == 2)
            m_ingresso->PictureScansioneAutomatica_KeyUp(codice);
    }
}

QString TestIngresso::evidenziata() const
{
    // Matches a recorded call such as "box 300,300 300,120 &HFF00FF"; static so it is compiled
    // once for all calls.
    static const QRegularExpression box(
        QStringLiteral("^box (-?\\d+),(-?\\d+) (-?\\d+),(-?\\d+) &H([0-9A-F]+)$"));
    // Replayed in order, the last scanning-colour box wins; a background box clears it only when
    // it is the same direction at the same point, so erasing another stub leaves it.
    QString mostrata;
    for (const QString &chiamata : m_sup.chiamate) {
        const auto m = box.match(chiamata);
        if (!m.hasMatch())
            continue;
        const int x1 = m.captured(1).toInt(), y1 = m.captured(2).toInt();
        const int x2 = m.captured(3).toInt(), y2 = m.captured(4).toInt();
        const long long colore = m.captured(5).toLongLong(nullptr, 16);
        if (x1 == x2 && y1 == y2)
            continue; // the moving symbol
        // Which way the box runs from its start: x shrinking is 0 (left), else y shrinking is 1
        // (up), else x growing is 2 (right), otherwise 3 (down). "box 300,300 300,120" has equal x
        // and a smaller y2, so it gives "1@300,300".
        const int direzione = x2 < x1 ? 0 : y2 < y1 ? 1 : x2 > x1 ? 2 : 3;
        const QString stub = QStringLiteral("%1@%2,%3").arg(direzione).arg(x1).arg(y1);
        if (colore == kScansione)
            mostrata = stub;
        else if (colore == kSfondo && stub == mostrata)
            mostrata.clear();
    }
    return mostrata;
}

void TestIngresso::sequenze_data()
{
    QTest::addColumn<int>("modalita");
    QTest::addColumn<QString>("tasti");
    QTest::addColumn<int>("passi");
    QTest::addColumn<int>("colpi");
    QTest::addColumn<QString>("cella");
    QTest::addColumn<int>("direzione");
    QTest::addColumn<QString>("luce");

    // Arrow keys: only the way into the grid enters; the others are wall hits.
    QTest::newRow("frecce: giù entra") << 0 << "Down" << 1 << 0 << "1,1" << 0 << "";
    QTest::newRow("frecce: 2 del tastierino entra") << 0 << "Num2" << 1 << 0 << "1,1" << 0 << "";
    QTest::newRow("frecce: sinistra, su, destra alla partenza")
        << 0 << "Left Up Right" << 0 << 3 << "0,1" << 0 << "";
    QTest::newRow("frecce: 4, 8, 6 del tastierino alla partenza")
        << 0 << "Num4 Num8 Num6" << 0 << 3 << "0,1" << 0 << "";
    QTest::newRow("frecce: dentro e a destra") << 0 << "Down Num6" << 2 << 0 << "1,2" << 0 << "";
    QTest::newRow("frecce: invio e spazio non muovono")
        << 0 << "Enter Space A" << 0 << 0 << "0,1" << 0 << "";
    QTest::newRow("frecce: il timer non fa nulla")
        << 0 << "tick tick" << 0 << 0 << "0,1" << 0 << "";

    // Manual scanning: Space turns left, up, right, down; Enter steps that way.
    QTest::newRow("manuale: il primo spazio va su")
        << 1 << "Space" << 0 << 0 << "0,1" << 1 << "1@300,0";
    QTest::newRow("manuale: quattro spazi tornano a sinistra")
        << 1 << "Space Space Space Space" << 0 << 0 << "0,1" << 0 << "0@300,0";
    // Enter with the highlight still on the left tries a wall at the start, so one hit and no
    // step.
    QTest::newRow("manuale: invio prima di spazio va a sinistra")
        << 1 << "Enter" << 0 << 1 << "0,1" << 0 << "0@300,0";
    QTest::newRow("manuale: dopo un colpo la luce resta")
        << 1 << "Space Enter" << 0 << 1 << "0,1" << 1 << "1@300,0";
    QTest::newRow("manuale: giù e invio, la stessa direzione nella nuova casella")
        << 1 << "Space Space Space Enter" << 1 << 0 << "1,1" << 3 << "3@300,300";
    QTest::newRow("manuale: le frecce non fanno nulla")
        << 1 << "Down Num2 Right" << 0 << 0 << "0,1" << 0 << "0@300,0";
    QTest::newRow("manuale: il timer non gira la luce")
        << 1 << "tick tick" << 0 << 0 << "0,1" << 0 << "0@300,0";

    // Automatic scanning: ticks turn the highlight, Space steps.
    QTest::newRow("automatica: il primo tick va su")
        << 2 << "tick" << 0 << 0 << "0,1" << 1 << "1@300,0";
    // Nothing is drawn before the first tick in automatic mode, since sequenze redraws the stub
    // only for manual mode; the step left is a wall hit.
    QTest::newRow("automatica: spazio prima del primo tick va a sinistra")
        << 2 << "Space" << 0 << 1 << "0,1" << 0 << "";
    // Three ticks turn left to up, right and down (3); Space steps down to 1,1 and the stub is not
    // redrawn there until the next tick.
    QTest::newRow("automatica: giù e spazio entra, nessuna luce fino al tick")
        << 2 << "tick tick tick Space" << 1 << 0 << "1,1" << 3 << "";
    // That tick turns 3 round to 0 and draws it at the new cell, 300,300.
    QTest::newRow("automatica: il tick dopo il passo mostra la direzione seguente")
        << 2 << "tick tick tick Space tick" << 1 << 0 << "1,1" << 0 << "0@300,300";
    QTest::newRow("automatica: invio e frecce non fanno nulla")
        << 2 << "tick tick tick Enter Down Num2" << 0 << 0 << "0,1" << 3 << "3@300,0";
    // From 0 the five ticks give 1, 2, 3, 0, 1.
    QTest::newRow("automatica: cinque tick fanno il giro")
        << 2 << "tick tick tick tick tick" << 0 << 0 << "0,1" << 1 << "1@300,0";
}

void TestIngresso::sequenze()
{
    QFETCH(int, modalita);
    QFETCH(QString, tasti);
    m_stato->ModalitaInput = modalita;
    // Manual scanning shows the left stub when the maze is set up.
    if (modalita == 1)
        m_ingresso->RidisegnaRotazione();
    premi(tasti);

    QFETCH(int, passi);
    QFETCH(int, colpi);
    QFETCH(QString, cella);
    QFETCH(int, direzione);
    QFETCH(QString, luce);
    const Percorso &p = m_motore->percorso;
    QCOMPARE(m_motore->Passi, passi);
    QCOMPARE(m_motore->Colpi, colpi);
    QCOMPARE(QStringLiteral("%1,%2").arg(p.RigaAttuale).arg(p.ColonnaAttuale), cella);
    // Each step adds one point to the path, so in these rows the points equal the steps and only a
    // row with none is still at the start.
    QCOMPARE(p.NumeroPunti(), passi);
    QCOMPARE(p.AllaPartenza, passi == 0);
    QCOMPARE(m_ingresso->DirezioneScansione, direzione);
    QCOMPARE(evidenziata(), luce);
    // Only rows with a tick check the focus: the timer is what puts it on the scanning control of
    // the mode.
    if (tasti.contains(QLatin1String("tick")) && modalita != 0)
        QCOMPARE(m_finestra.fuoco, QString(modalita == 1 ? "manuale" : "automatica"));
}

void TestIngresso::manualeFinoAllArrivoEPoiUnTastoPassaAlProssimo()
{
    m_stato->ModalitaInput = 1;
    // Down, right, down, right, down: turning from wherever the highlight stands.
    premi("Space Space Space Enter Space Space Space Enter Space Enter Space Space Space Enter "
          "Space Enter");
    const Percorso &p = m_motore->percorso;
    QVERIFY(p.Arrivato);
    QCOMPARE(m_motore->Passi, 5);
    QCOMPARE(m_motore->Colpi, 0);
    QVERIFY(m_finestra.avantiVisibile);
    QCOMPARE(m_finestra.clicAvanti, 0);

    // With the next-maze button on show any key on the scanning control acts as its click.
    premi("Enter");
    QCOMPARE(m_finestra.clicAvanti, 1);
    premi("Space");
    QCOMPARE(m_finestra.clicAvanti, 2);
    QCOMPARE(m_motore->Passi, 5);
    // The two keys went to the button, so the highlight stays down where the last step left it.
    QCOMPARE(m_ingresso->DirezioneScansione, 3);
}

void TestIngresso::automaticaFinoAllArrivoSoloConSpazio()
{
    m_stato->ModalitaInput = 2;
    // Down, right, down, right, down: three ticks from left to down, three from down round to
    // right, one from right to down.
    premi("tick tick tick Space tick tick tick Space tick Space tick tick tick Space tick Space");
    QVERIFY(m_motore->percorso.Arrivato);
    QCOMPARE(m_motore->Passi, 5);
    QCOMPARE(m_motore->Colpi, 0);
    // Once arrived, Space takes no step and clicks nothing.
    premi("Space");
    QCOMPARE(m_motore->Passi, 5);
    QCOMPARE(m_finestra.clicAvanti, 0);
}

void TestIngresso::frecceDopoLArrivoDannoSoloIlFuoco()
{
    // Five arrow steps reach the end; premioMostrato then shows the button, which the next arrow
    // only takes the focus to, with no hit counted.
    premi("Down Right Down Right Down");
    QVERIFY(m_motore->percorso.Arrivato);
    m_finestra.fuoco.clear();
    premi("Up");
    QCOMPARE(m_finestra.fuoco, QStringLiteral("avanti"));
    QCOMPARE(m_motore->Passi, 5);
    QCOMPARE(m_motore->Colpi, 0);
    QCOMPARE(m_finestra.clicAvanti, 0);

    // Arrived, with no button shown (the fifth maze): nothing at all.
    m_finestra.avantiVisibile = false;
    m_finestra.fuoco.clear();
    premi("Up Down");
    QCOMPARE(m_finestra.fuoco, QString());
    QCOMPARE(m_motore->Colpi, 0);
}

void TestIngresso::stubFinisceAllaLineaDelMuro_data()
{
    QTest::addColumn<double>("muri");
    QTest::addColumn<double>("twipsPerPixel");
    QTest::addColumn<int>("d");
    // w = (SpessoreMuri + 1) twips per pixel, rounded; d = L \ 2 - w \ 2.
    QTest::newRow("7 px walls at 15 twips a pixel") << 7.0 << 15.0 << 300 - 60;
    QTest::newRow("2 px walls: w 45, halved towards zero") << 2.0 << 15.0 << 300 - 22;
    QTest::newRow("2.5 twips round half to even") << 1.0 << 1.25 << 300 - 1;
}

void TestIngresso::stubFinisceAllaLineaDelMuro()
{
    QFETCH(double, muri);
    QFETCH(double, twipsPerPixel);
    QFETCH(int, d);
    Percorso &p = m_motore->percorso;
    p.spessori.SpessoreMuri = muri;
    p.twipsPerPixel = twipsPerPixel;
    // Put directly at 900,300 so each stub end lies d away along one axis only.
    p.PuntoAttualeX = 900;
    p.PuntoAttualeY = 300;
    const Rotazione &r = m_ingresso->rotazione;
    QCOMPARE(r.fineStub(0), (Percorso::Punto{900 - d, 300}));
    QCOMPARE(r.fineStub(1), (Percorso::Punto{900, 300 - d}));
    QCOMPARE(r.fineStub(2), (Percorso::Punto{900 + d, 300}));
    QCOMPARE(r.fineStub(3), (Percorso::Punto{900, 300 + d}));
}

void TestIngresso::lineaCancellaLaPrecedenteERidisegna()
{
    premi("Down"); // arrow mode: one segment, so the redraw shows
    m_sup.chiamate.clear();
    m_ingresso->rotazione.LineaInAlto();
    QCOMPARE(m_sup.chiamate, QStringList({
                                 "width 7",
                                 // Left erased: the 7 px pen reaches 3 px past the bar's
                                 // end, so the end stands 3 + 1 px (60 twips) back.
                                 "box 300,300 120,300 &HC0FFFF",
                                 "width 14", // the path again
                                 "line 300,0 300,300 &HC000",
                                 "width 14",
                                 "box 300,300 300,300 &HFF",
                                 "width 6", // up, a pixel thinner than the path
                                 // 6 px reach 3 px up: back by 3 + 1
                                 "box 300,300 300,120 &HFF00FF",
                                 "width 14", // the moving symbol on top
                                 "line 300,300 300,300 &HFF",
                             }));
}

void TestIngresso::togliLineeCancellaTutteEQuattro()
{
    m_sup.chiamate.clear();
    m_ingresso->rotazione.TogliLineeRotazione();
    QCOMPARE(m_sup.chiamate, QStringList({
                                 "width 7",
                                 "box 300,0 120,0 &HC0FFFF",
                                 "width 7",
                                 "box 300,0 300,-180 &HC0FFFF",
                                 "width 7",
                                 "box 300,0 480,0 &HC0FFFF",
                                 "width 7",
                                 "box 300,0 300,180 &HC0FFFF",
                                 "width 14", // the path again: no segments yet
                                 "width 14",
                                 "box 300,0 300,0 &HFF",
                             }));
    // A path one pixel wide asks for a highlight 0 wide; the surface draws it as 1.
    m_sup.chiamate.clear();
    m_motore->percorso.spessori.SpessorePercorso = 1;
    m_ingresso->rotazione.RidisegnaRotazione(2);
    QCOMPARE(m_sup.chiamate.first(), QStringLiteral("width 0"));
}

void TestIngresso::finestraScaricataNonDisegna()
{
    // A null surface stands for a window already unloaded: in all three modes, ticks and keys must
    // take no step, count no hit and record no drawing.
    m_motore->percorso.superficie = nullptr;
    m_sup.chiamate.clear();
    for (int modalita : {0, 1, 2}) {
        m_stato->ModalitaInput = modalita;
        premi("tick Space Enter Down");
    }
    QCOMPARE(m_motore->Passi, 0);
    QCOMPARE(m_motore->Colpi, 0);
    QVERIFY(m_sup.chiamate.isEmpty());
}

void TestIngresso::intervalloScansione_data()
{
    QTest::addColumn<int>("velocita");
    QTest::addColumn<int>("ms");
    // The rows fit 250 ms a unit of speed, with any speed under 2 giving 500 ms and any over 60
    // giving 15000 ms.
    QTest::newRow("default 4") << 4 << 1000;
    QTest::newRow("fastest 2") << 2 << 500;
    QTest::newRow("slowest 60") << 60 << 15000;
    QTest::newRow("0 from a damaged setting still turns") << 0 << 500;
    QTest::newRow("negative") << -3 << 500;
    QTest::newRow("too slow") << 1000 << 15000;
}

void TestIngresso::intervalloScansione()
{
    QFETCH(int, velocita);
    QFETCH(int, ms);
    QCOMPARE(IngressoLabirinto::intervalloScansione(velocita), ms);
}

QTEST_GUILESS_MAIN(TestIngresso)
#include "tst_ingresso.moc"
