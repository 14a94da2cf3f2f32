/*
 * Drives MotoreLabirinto on the small fixture maze that preparaLabirintoProva sets up. The tests
 * check the engine's counters, the events it reports, the sounds it plays and the drawing calls it
 * makes. init builds a fresh state, sound player, event recorder and engine for each test, then
 * starts a new path at the entrance, so each test begins with zero steps and zero hits. passo and
 * ingresso set the forward colour on the path before each move, and the recording doubles keep
 * what happened as strings, in call order, for whole-sequence comparisons. Cells are 600 twips,
 * with centres at 300, 900 and 1500.
 */
#include "maze/core/mosse.h"
#include "maze/core/suonitrivanti.h"
#include "maze/core/trivanti.h"
#include "maze/tests/labirintoprova.h"

#include "forms/pixelpen.h"
#include "sound.h"
#include "vbcolor.h"

#include <QImage>
#include <QTest>

#include <limits>
#include <memory>
#include <random>

using namespace trivanti;

// Steps, wall hits, colours and solved mazes on small fixture grids.
class TestMosse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void ingressoSoloVersoLaGriglia_data();
    void ingressoSoloVersoLaGriglia();
    void colpoCambiaSoloIColpi();
    void uscireDallIngressoEUnColpo();
    void nellaCorsaUscireDallIngressoCostaUnaVita();
    void primoPassoDisegnatoEContato();
    void passoNellArrivoRisolveIlLabirinto();
    void coloriAvantiIndietroAvanti();
    void senzaCambioColoreIlTrattoTieneIlColoreDelChiamante();
    void casellaColorataDisegnaBande();
    void quintoLabirintoRisoltoApreIlFinale();
    void oltreMillePassi();
    void ridisegnoUgualeAlDisegnoCompleto_data();
    void ridisegnoUgualeAlDisegnoCompleto();
    void contatoriOltreSediciBit();
    void stampaDopoAzzeraDisegnaSoloIlSimbolo();
    void scansioneManualeRidisegnaLaRotazione_data();
    void scansioneManualeRidisegnaLaRotazione();

private:
    // The caller's part of a step: the forward colour, then the move.
    void passo(int lato);
    // Like passo, but for the first step through the start side.
    void ingresso(int lato);
    void percorriFinoAllArrivo();
    void nuovoCammino();

    // Records each engine callback as a short string, so a test can compare the exact order of
    // counts, prizes, lost lives and rotation-bar redraws.
    struct Reazioni final : ReazioniMosse
    {
        void passiCambiati(int passi) override
        {
            eventi.append(QStringLiteral("passi %1").arg(passi));
        }
        void colpiCambiati(int colpi) override
        {
            eventi.append(QStringLiteral("colpi %1").arg(colpi));
        }
        void premioMostrato(int premio) override
        {
            eventi.append(QStringLiteral("premio %1").arg(premio));
        }
        void serieCompletata() override { eventi.append(QStringLiteral("finale")); }
        void RidisegnaRotazione() override { eventi.append(QStringLiteral("rotazione")); }
        void TogliLineeRotazione() override { eventi.append(QStringLiteral("togli")); }
        void vitaPersa() override { eventi.append(QStringLiteral("vita")); }
        QStringList eventi;
    };

    std::unique_ptr<Trivanti> m_stato;
    RecordingSoundSink m_sink;
    RecordingMusicDevice m_musica;
    std::unique_ptr<SuoniTrivanti> m_suoni;
    Reazioni m_reazioni;
    SuperficieRegistrata m_sup;
    // Built in init from the state, sounds and reactions above. preparaLabirintoProva gives its
    // path the recording surface m_sup.
    std::unique_ptr<MotoreLabirinto> m_motore;
};

void TestMosse::init()
{
    m_stato = std::make_unique<Trivanti>();
    m_stato->SuonoPasso = true;
    m_sink.played.clear();
    // Sounds are looked up under "/p", so played paths read "/p/suoni/…wav".
    m_suoni = std::make_unique<SuoniTrivanti>(*m_stato, m_sink, m_musica, QStringLiteral("/p"));
    m_reazioni.eventi.clear();
    m_sup.chiamate.clear();
    m_motore =
        std::make_unique<MotoreLabirinto>(FinestraLabirinto::Lab0, *m_stato, *m_suoni, m_reazioni);
    preparaLabirintoProva(*m_motore, m_sup);
    nuovoCammino();
}

void TestMosse::nuovoCammino()
{
    // These three calls, in this order, leave a path that holds only its starting point as point
    // 0, at (300, 0) above the first cell. The drawing log is then cleared so each test sees only
    // its own calls.
    m_motore->percorso.AzzeraVariabili();
    m_motore->percorso.tornaAllaPartenza(m_motore->partenzaArrivo);
    m_motore->percorso.InserisciPartenza();
    m_sup.chiamate.clear();
}

void TestMosse::passo(int lato)
{
    m_motore->percorso.ColoreTratto = m_stato->ColorePercorso;
    m_motore->passo(lato);
}

void TestMosse::ingresso(int lato)
{
    m_motore->percorso.ColoreTratto = m_stato->ColorePercorso;
    m_motore->PassoIngresso(lato);
}

void TestMosse::percorriFinoAllArrivo()
{
    // Goes down into (1, 1), right to (1, 2), down to (2, 2), right to (2, 3), then down through
    // the goal. That is five steps along the fixture's route to the goal.
    ingresso(2);
    for (int lato : {1, 2, 1, 2})
        passo(lato);
}

// In the fixture only "down" leads from the entrance into the grid. Every other side is a hit.
void TestMosse::ingressoSoloVersoLaGriglia_data()
{
    QTest::addColumn<int>("lato");
    QTest::addColumn<bool>("entra");
    QTest::newRow("up") << 0 << false;
    QTest::newRow("right") << 1 << false;
    QTest::newRow("down") << 2 << true;
    QTest::newRow("left") << 3 << false;
}

void TestMosse::ingressoSoloVersoLaGriglia()
{
    QFETCH(int, lato);
    QFETCH(bool, entra);
    const Percorso &p = m_motore->percorso;
    // A refused side returns false, adds one hit and no step, and leaves the path at row 0, column
    // 1, just above the first cell.
    QCOMPARE(m_motore->PassoIngresso(lato), entra);
    QCOMPARE(p.AllaPartenza, !entra);
    QCOMPARE(m_motore->Passi, entra ? 1 : 0);
    QCOMPARE(m_motore->Colpi, entra ? 0 : 1);
    QCOMPARE(p.RigaAttuale, entra ? 1 : 0);
    QCOMPARE(p.ColonnaAttuale, 1);
    if (entra) {
        // Half a cell, from the border to the middle of the first cell.
        QCOMPARE(p.punto(1), (Percorso::Punto{300, 300}));
    }
}

void TestMosse::colpoCambiaSoloIColpi()
{
    ingresso(2);
    // Taken by value before the hit, so its fields can be compared with the path afterwards.
    const Percorso prima = m_motore->percorso;
    m_reazioni.eventi.clear();
    m_sup.chiamate.clear();
    m_sink.played.clear();
    passo(3); // the wall left of (1, 1)
    const Percorso &p = m_motore->percorso;
    QCOMPARE(m_motore->Colpi, 1);
    QCOMPARE(m_motore->Passi, 1);
    QCOMPARE(m_reazioni.eventi, QStringList({"colpi 1"}));
    QCOMPARE(m_sink.played, QStringList({"/p/suoni/boing.wav"}));
    QVERIFY(m_sup.chiamate.isEmpty());
    QCOMPARE(p.RigaAttuale, prima.RigaAttuale);
    QCOMPARE(p.ColonnaAttuale, prima.ColonnaAttuale);
    QCOMPARE(p.PuntoAttualeX, prima.PuntoAttualeX);
    QCOMPARE(p.NumeroPunti(), prima.NumeroPunti());
}

void TestMosse::uscireDallIngressoEUnColpo()
{
    ingresso(2);
    passo(0);
    const Percorso &p = m_motore->percorso;
    QCOMPARE(m_motore->Colpi, 1);
    QCOMPARE(p.RigaAttuale, 1);
    QCOMPARE(p.ColonnaAttuale, 1);
    QCOMPARE(p.NumeroPunti(), 1);
    QVERIFY(!p.Arrivato);
    QVERIFY(!m_reazioni.eventi.contains("vita"));
}

void TestMosse::nellaCorsaUscireDallIngressoCostaUnaVita()
{
    // A running-maze engine sized 2 by 3 and given the fixture's maze, start and path, so only the
    // window kind differs. Here, a hit back through the entrance and a hit against a wall each
    // report a lost life after the new hit count.
    MotoreLabirinto corsa(FinestraLabirinto::Lab1, *m_stato, *m_suoni, m_reazioni);
    corsa.dimensiona(2, 3);
    corsa.labirinto = m_motore->labirinto;
    corsa.partenzaArrivo = m_motore->partenzaArrivo;
    corsa.percorso = m_motore->percorso;
    corsa.PassoIngresso(2);
    m_reazioni.eventi.clear();
    corsa.passo(0);
    QCOMPARE(m_reazioni.eventi, QStringList({"colpi 1", "vita"}));
    m_reazioni.eventi.clear();
    corsa.passo(3);
    QCOMPARE(m_reazioni.eventi, QStringList({"colpi 2", "vita"}));
}

void TestMosse::primoPassoDisegnatoEContato()
{
    // One step erases the symbol at the old end, draws the whole path from point 0, then draws the
    // symbol at the new end. Each symbol drawing is preceded by a width call.
    ingresso(2);
    QCOMPARE(m_sup.chiamate, QStringList({
                                 "width 14",
                                 "line 300,0 300,0 &HC0FFFF", // the symbol erased
                                 "line 300,0 300,300 &HC000", // the whole path
                                 "width 14",
                                 "line 300,300 300,300 &HFF", // the symbol at the new end
                             }));
    QCOMPARE(m_reazioni.eventi, QStringList({"passi 1"}));
    QCOMPARE(m_sink.played, QStringList({"/p/suoni/muovi.wav"}));
}

void TestMosse::passoNellArrivoRisolveIlLabirinto()
{
    // Reaching the goal counts the fifth step, reports the first prize as 0, plays the success
    // sound and makes Risolti 1.
    percorriFinoAllArrivo();
    const Percorso &p = m_motore->percorso;
    QVERIFY(p.Arrivato);
    QCOMPARE(m_motore->Passi, 5);
    // The last segment leaves the grid: the symbol stands half a cell outside.
    QCOMPARE(p.punto(p.NumeroPunti()), (Percorso::Punto{1500, 1500}));
    QCOMPARE(p.RigaAttuale, 3);
    QCOMPARE(m_reazioni.eventi.last(), QStringLiteral("premio 0"));
    QCOMPARE(m_sink.played.last(), QStringLiteral("/p/suoni/si.wav"));
    QCOMPARE(m_motore->Risolti, 1);
}

void TestMosse::coloriAvantiIndietroAvanti()
{
    ingresso(2);
    // Points 1 to 4 go forward to (2, 3). Point 5 goes up into (1, 3), and point 6 comes back down
    // along it, which takes the return colour. Point 7 goes up again in the forward colour and
    // point 8 comes back in the return colour. Point 9 leaves through the goal in the forward
    // colour.
    for (int lato : {1, 2, 1})
        passo(lato);
    passo(0); // into the dead end (1, 3)
    passo(2); // back
    passo(0); // in again
    passo(2);
    passo(2); // out through the goal, after a return segment
    const Percorso &p = m_motore->percorso;
    const double avanti = m_stato->ColorePercorso;
    const double ritorno = m_stato->ColoreRitorno;
    QCOMPARE(p.NumeroPunti(), 9);
    const QList<double> attesi = {avanti,  avanti, avanti,  avanti, avanti,
                                  ritorno, avanti, ritorno, avanti};
    for (int k = 1; k <= p.NumeroPunti(); ++k)
        QCOMPARE(p.colore(k), attesi[k - 1]);
    // Later segments lie over earlier ones: the last crossing's colour shows.
    const QString ultimo = m_sup.chiamate.filter("line 1500,900 1500,300").last();
    QCOMPARE(ultimo, QStringLiteral("line 1500,900 1500,300 &HC000"));
    QVERIFY(p.Arrivato);
}

void TestMosse::senzaCambioColoreIlTrattoTieneIlColoreDelChiamante()
{
    // With return colouring off, even the step back out of (1, 3) keeps the colour that passo set.
    m_stato->CambiaColoreRitorno = false;
    ingresso(2);
    for (int lato : {1, 2, 1, 0, 2})
        passo(lato);
    const Percorso &p = m_motore->percorso;
    for (int k = 1; k <= p.NumeroPunti(); ++k)
        QCOMPARE(p.colore(k), m_stato->ColorePercorso);
    QVERIFY(!p.Passaggio(1, 3, 1));
}

void TestMosse::casellaColorataDisegnaBande()
{
    m_stato->ColoraCasella = true;
    ingresso(2);
    m_sup.chiamate.clear();
    // Each segment's box starts 248 twips back along its own direction. The entry segment, going
    // down from (300, 0), gives y = 0 - 248 = -248. The step right from (300, 300) gives x = 300 -
    // 248 = 52.
    passo(1);
    // Half a cell (300) less half a wall (105 \ 2 = 52) back from the start of the step.
    QCOMPARE(m_sup.chiamate, QStringList({
                                 "width 28",
                                 "line 300,300 300,300 &HC0FFFF",
                                 "box 300,-248 300,300 &HC000",
                                 "box 52,300 900,300 &HC000",
                                 "width 14",
                                 "line 900,300 900,300 &HFF",
                             }));
}

void TestMosse::quintoLabirintoRisoltoApreIlFinale()
{
    // Each run starts a new path and walks to the goal. The first four runs report prizes 0 to 3
    // with the success sound. The fifth reports the finale instead, with no sound and no increase
    // of Risolti.
    for (int serie = 0; serie < 5; ++serie) {
        nuovoCammino();
        percorriFinoAllArrivo();
    }
    QCOMPARE(m_reazioni.eventi.filter(QRegularExpression("premio|finale")),
             QStringList({"premio 0", "premio 1", "premio 2", "premio 3", "finale"}));
    QCOMPARE(m_sink.played.filter("si.wav").size(), 4);
    QCOMPARE(m_motore->Risolti, 4);
}

void TestMosse::oltreMillePassi()
{
    // Only counts the calls, so that the long walk stays quick.
    struct Contatore final : Superficie
    {
        void setDrawWidth(int) override {}
        void line(int, int, int, int, long long) override { ++tratti; }
        void box(int, int, int, int, long long) override { ++tratti; }
        long long tratti = 0;
    } contatore;
    m_motore->percorso.superficie = &contatore;
    ingresso(2);
    for (int i = 0; i < 1000; ++i) {
        passo(1);
        passo(3);
    }
    m_motore->percorso.superficie = &m_sup;
    const Percorso &p = m_motore->percorso;
    // 2001 points is one entry plus 2000 steps. The walk ends back at (1, 1), so its last segment
    // has the return colour.
    QCOMPARE(p.NumeroPunti(), 2001);
    QCOMPARE(m_motore->Passi, 2001);
    QCOMPARE(p.punto(2001), (Percorso::Punto{300, 300}));
    QCOMPARE(p.colore(2001), m_stato->ColoreRitorno);
    m_sup.chiamate.clear();
    passo(1);
    // The whole path is drawn again, less the crossings that the last one covers.
    QCOMPARE(m_sup.chiamate, QStringList({
                                 "width 14",
                                 "line 300,300 300,300 &HC0FFFF",
                                 "line 300,0 300,300 &HC000",
                                 "line 300,300 900,300 &HC000",
                                 "width 14",
                                 "line 900,300 900,300 &HFF",
                             }));
}

void TestMosse::ridisegnoUgualeAlDisegnoCompleto_data()
{
    QTest::addColumn<bool>("casella");
    QTest::newRow("lines") << false;
    QTest::newRow("whole cells") << true;
}

// Checks that DisegnaPercorsoPerStampa, drawing a long path in one pass, gives the same pixels as
// painting every segment in order and then the symbol. Both drawings are rasterised with the same
// pixel rules.
void TestMosse::ridisegnoUgualeAlDisegnoCompleto()
{
    QFETCH(bool, casella);
    m_stato->ColoraCasella = casella;
    // Draws on an image with the picture box's pixel rules, at 15 twips a pixel.
    struct Immagine final : Superficie
    {
        QImage img{200, 100, QImage::Format_RGB32};
        int larghezza = 1;
        // Converts twips to pixels at 15 twips a pixel, rounding to the nearest pixel: 300 twips
        // become pixel 20.
        static QPoint px(int x, int y) { return {qRound(x / 15.0), qRound(y / 15.0)}; }
        void setDrawWidth(int w) override { larghezza = w; }
        void line(int x1, int y1, int x2, int y2, long long c) override
        {
            pixelpen::stroke(img, px(x1, y1), px(x2, y2), larghezza, vb::toQColor(c).rgb());
        }
        void box(int x1, int y1, int x2, int y2, long long c) override
        {
            pixelpen::rectangle(img, px(x1, y1), px(x2, y2), larghezza, vb::toQColor(c).rgb(),
                                false);
        }
    } disegno, completo;
    disegno.img.fill(Qt::white);
    completo.img.fill(Qt::white);

    // A wander over the fixture: every passage crossed many times, both ways.
    ingresso(2);
    // A fixed seed makes the 600 tries repeat exactly on every run.
    std::mt19937 caso(5);
    for (int i = 0; i < 600; ++i) {
        const int lato = static_cast<int>(caso() % 4);
        const Percorso &p = m_motore->percorso;
        // Tries against walls are skipped, and so is the step down out of (2, 3), which would
        // reach the goal and end the path.
        if (!m_motore->labirinto.Muri(p.RigaAttuale, p.ColonnaAttuale, lato) &&
            !(p.RigaAttuale == 2 && p.ColonnaAttuale == 3 && lato == 2))
            passo(lato);
    }
    Percorso &p = m_motore->percorso;
    QVERIFY(p.NumeroPunti() > 200);
    p.superficie = &disegno;
    p.DisegnaPercorsoPerStampa();

    // Every segment in order, then the symbol.
    const int larghezza = casella ? p.spessori.SpessoreCasella : 2 * p.spessori.SpessorePercorso;
    completo.setDrawWidth(larghezza);
    // With whole cells, a box reaches back half a cell less half a wall behind its start, as in
    // casellaColorataDisegnaBande.
    const int arretra = 300 - mezzoMuro(p.spessori.SpessoreMuri, 15);
    for (int k = 1; k <= p.NumeroPunti(); ++k) {
        const Percorso::Punto a = p.punto(k - 1);
        const Percorso::Punto b = p.punto(k);
        const long long c = static_cast<long long>(p.colore(k));
        if (!casella) {
            completo.line(a.x, a.y, b.x, b.y, c);
            continue;
        }
        // Each of dx and dy is -1, 0 or 1, the sign of the segment's direction along that axis. A
        // segment going right gives dx = 1 and dy = 0, so only its x start moves back.
        const int dx = (b.x > a.x) - (b.x < a.x);
        const int dy = (b.y > a.y) - (b.y < a.y);
        completo.box(a.x - dx * arretra, a.y - dy * arretra, b.x, b.y, c);
    }
    completo.setDrawWidth(2 * p.spessori.SpessorePercorso);
    completo.box(p.PuntoAttualeX, p.PuntoAttualeY, p.PuntoAttualeX, p.PuntoAttualeY, 0xFF);
    // The images must match pixel for pixel.
    QCOMPARE(disegno.img, completo.img);
}

void TestMosse::contatoriOltreSediciBit()
{
    // Hits and steps are set to 32767. One hit and one step must carry both counts to 32768.
    ingresso(2);
    m_motore->Colpi = 32767;
    m_motore->Passi = 32767;
    passo(3);
    passo(1);
    QCOMPARE(m_motore->Colpi, 32768);
    QCOMPARE(m_motore->Passi, 32768);
    // At the largest int, a further hit leaves Colpi unchanged and does not wrap.
    m_motore->Colpi = std::numeric_limits<int>::max();
    passo(1); // the wall right of (1, 2)
    QCOMPARE(m_motore->Colpi, std::numeric_limits<int>::max());
}

void TestMosse::stampaDopoAzzeraDisegnaSoloIlSimbolo()
{
    // After a solved path and a new start, the print drawing holds only the two width calls and
    // the symbol at the start point (300, 0).
    percorriFinoAllArrivo();
    nuovoCammino();
    m_motore->percorso.DisegnaPercorsoPerStampa();
    QCOMPARE(m_sup.chiamate, QStringList({"width 14", "width 14", "box 300,0 300,0 &HFF"}));
}

void TestMosse::scansioneManualeRidisegnaLaRotazione_data()
{
    QTest::addColumn<FinestraLabirinto>("finestra");
    QTest::addColumn<int>("modalita");
    QTest::addColumn<QStringList>("eventi");
    // Into the grid, into the wall on the left, then right: with two switches the bar is
    // drawn again after each step; only the running maze first takes away the bar it leaves.
    const QStringList ridisegna{"passi 1", "rotazione", "colpi 1", "passi 2", "rotazione"};
    QTest::newRow("fixed grid, two switches") << FinestraLabirinto::Lab0 << 1 << ridisegna;
    QTest::newRow("growing grid, two switches") << FinestraLabirinto::Lab3 << 1 << ridisegna;
    QTest::newRow("running maze, two switches")
        << FinestraLabirinto::Lab1 << 1
        << QStringList{"passi 1", "togli",   "rotazione", "colpi 1",
                       "vita",    "passi 2", "togli",     "rotazione"};
    QTest::newRow("fixed grid, one switch")
        << FinestraLabirinto::Lab0 << 2 << QStringList{"passi 1", "colpi 1", "passi 2"};
    QTest::newRow("running maze, arrows")
        << FinestraLabirinto::Lab1 << 0 << QStringList{"passi 1", "colpi 1", "vita", "passi 2"};
}

void TestMosse::scansioneManualeRidisegnaLaRotazione()
{
    QFETCH(FinestraLabirinto, finestra);
    QFETCH(int, modalita);
    QFETCH(QStringList, eventi);
    // The input mode must be set before this engine is built. Per the row names, 0 is arrows, 1 is
    // two switches and 2 is one switch.
    m_stato->ModalitaInput = modalita;
    MotoreLabirinto motore(finestra, *m_stato, *m_suoni, m_reazioni);
    motore.dimensiona(2, 3);
    motore.labirinto = m_motore->labirinto;
    motore.partenzaArrivo = m_motore->partenzaArrivo;
    motore.percorso = m_motore->percorso;
    motore.PassoIngresso(2);
    for (const int lato : {3, 1}) {
        motore.percorso.ColoreTratto = m_stato->ColorePercorso;
        motore.passo(lato);
    }
    QCOMPARE(m_reazioni.eventi, eventi);
}

QTEST_GUILESS_MAIN(TestMosse)
#include "tst_mosse.moc"
