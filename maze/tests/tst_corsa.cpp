#include "maze/core/corsa.h"
#include "maze/core/mosse.h"
#include "maze/core/suonitrivanti.h"
#include "maze/core/trivanti.h"
#include "maze/tests/labirintoprova.h"

#include "keycodes.h"
#include "sound.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

using namespace trivanti;

// The running game on a small fixture maze: ticks, keys, the speed bar, pause, lives and
// the restart from zero, with the timer as the window would hold it.
class TestCorsa : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void primoTickEntraInGiuMezzaCasella();
    void ritardo_data();
    void ritardo();
    void lefrecceGuidanoLaCorsaFinoAllArrivo();
    void frecciaPrimaDellIngressoCostaUnaVita();
    void uscireDallIngressoCostaUnaVita();
    void sestoColpoRipartDaZero();
    void pausaERiprendi();
    void nuovoLabirintoAspettaEPrendeLaDirezioneScelta();
    void finestraChiusaDuranteLAttesaNonRiaccendeIlTimer();
    void nuovoLabirintoDuranteLAttesaVinceSullaPrecedente();

private:
    void tick() { m_corsa->Timer1_Timer(); }
    // Wall hits until the run has lost `n` lives: each tick steps left out of (1, 1) or,
    // outside, steers into a wall at the entrance.
    void perdiVite(int n);

    struct Finestra final : FinestraCorsa, ReazioniMosse
    {
        CorsaLabirinto *corsa = nullptr;
        MotoreLabirinto *motore = nullptr;
        bool caricataOra = true;
        bool timer = false;
        int intervallo = 100;
        QList<int> intervalli;
        bool avantiVisibile = false;
        QString fuoco;
        QString pausa = QStringLiteral("&Pausa");
        bool soli[5] = {true, true, true, true, true};
        QString pannello5;
        int ricominciate = 0;
        int cancellature = 0;
        int disegni = 0;
        QList<double> attese;
        // Runs during a wait; the wait then ends as the window still is.
        std::function<void()> duranteLAttesa;

        bool caricata() const override { return caricataOra; }
        bool timerAttivo() const override { return timer; }
        void attivaTimer(bool acceso) override { timer = acceso; }
        void intervalloTimer(int ms) override
        {
            intervallo = ms;
            intervalli.append(ms);
        }
        bool bottoneAvantiVisibile() const override { return avantiVisibile; }
        void fuocoAvanti() override { fuoco = QStringLiteral("avanti"); }
        void didascaliaPausa(const QString &testo) override { pausa = testo; }
        void mnuRicomincia_Click() override
        {
            ++ricominciate;
            Percorso &p = motore->percorso;
            p.AzzeraVariabili();
            p.tornaAllaPartenza(motore->partenzaArrivo);
            p.InserisciPartenza();
        }
        void mostraSole(int indice, bool visibile) override { soli[indice] = visibile; }
        void scriviRipartenze(const QString &testo) override { pannello5 = testo; }
        void cancellaLabirinto() override { ++cancellature; }
        void DisegnaLabirinto() override { ++disegni; }
        bool attendi(double secondi) override
        {
            attese.append(secondi);
            if (duranteLAttesa) {
                const auto evento = std::exchange(duranteLAttesa, nullptr);
                evento();
            }
            return caricataOra;
        }
        int soliVisibili() const { return static_cast<int>(std::count(soli, soli + 5, true)); }

        void passiCambiati(int) override {}
        void colpiCambiati(int) override {}
        void premioMostrato(int) override
        {
            // The button takes the focus, which stops the timer.
            avantiVisibile = true;
            fuoco = QStringLiteral("avanti");
            timer = false;
        }
        void serieCompletata() override {}
        void vitaPersa() override { corsa->vitaPersa(); }
    };

    std::unique_ptr<Trivanti> m_stato;
    RecordingSoundSink m_sink;
    RecordingMusicDevice m_musica;
    std::unique_ptr<SuoniTrivanti> m_suoni;
    Finestra m_finestra;
    SuperficieRegistrata m_sup;
    std::unique_ptr<MotoreLabirinto> m_motore;
    std::unique_ptr<CorsaLabirinto> m_corsa;
};

namespace {

constexpr int kSinistra = vbkeys::vbKeyLeft, kSu = vbkeys::vbKeyUp, kDestra = vbkeys::vbKeyRight,
              kGiu = vbkeys::vbKeyDown, kTastierino6 = vbkeys::vbKeyNumpad6;

} // namespace

void TestCorsa::init()
{
    m_stato = std::make_unique<Trivanti>();
    m_suoni = std::make_unique<SuoniTrivanti>(*m_stato, m_sink, m_musica, QStringLiteral("/p"));
    m_finestra = Finestra{};
    m_motore =
        std::make_unique<MotoreLabirinto>(FinestraLabirinto::Lab1, *m_stato, *m_suoni, m_finestra);
    preparaLabirintoProva(*m_motore, m_sup);
    PartenzaArrivo &pa = m_motore->partenzaArrivo;
    pa.DirezioneCorsa = 2;
    Percorso &p = m_motore->percorso;
    m_corsa = std::make_unique<CorsaLabirinto>(*m_motore, *m_stato, m_finestra);
    m_finestra.corsa = m_corsa.get();
    m_finestra.motore = m_motore.get();

    // The window's set-up and its first maze: the bar at 12, the run starting after the wait.
    m_corsa->impostaFinestra();
    m_corsa->HScroll1_Change(12);
    p.AzzeraVariabili();
    p.tornaAllaPartenza(pa);
    p.InserisciPartenza();
    m_corsa->labirintoGenerato();
    m_corsa->avviaCorsa();
    m_finestra.attese.clear();
}

void TestCorsa::perdiVite(int n)
{
    const Percorso &p = m_motore->percorso;
    for (int persa = 0; persa < n;) {
        const int prima = m_corsa->Vite;
        const int ripartenze = m_corsa->Ripartenze;
        if (p.AllaPartenza) {
            tick(); // down into (1, 1)
            QVERIFY(!p.AllaPartenza);
        }
        m_corsa->Form_KeyUp(kSinistra);
        tick();
        QVERIFY(m_corsa->Vite == prima - 1 || m_corsa->Ripartenze == ripartenze + 1);
        ++persa;
    }
}

void TestCorsa::primoTickEntraInGiuMezzaCasella()
{
    QVERIFY(m_finestra.timer);
    QCOMPARE(m_finestra.intervallo, 100); // the design interval until the first tick
    QCOMPARE(m_corsa->RitardoCorsa, 18);
    tick();
    QCOMPARE(m_finestra.intervalli, QList<int>({1800}));
    const Percorso &p = m_motore->percorso;
    QVERIFY(!p.AllaPartenza);
    QCOMPARE(p.RigaAttuale, 1);
    QCOMPARE(p.ColonnaAttuale, 1);
    QCOMPARE(p.punto(1), (Percorso::Punto{300, 300}));
    QCOMPARE(m_motore->Passi, 1);
    QCOMPARE(m_motore->Colpi, 0);
}

void TestCorsa::ritardo_data()
{
    QTest::addColumn<int>("barra");
    QTest::addColumn<int>("ms");
    QTest::newRow("far left, slowest") << 1 << 2900;
    QTest::newRow("far right, fastest") << 25 << 500;
    QTest::newRow("after set-up") << 12 << 1800;
    QTest::newRow("below the bar's range") << 0 << 2900;
    QTest::newRow("above the bar's range") << 40 << 500;
}

void TestCorsa::ritardo()
{
    QFETCH(int, barra);
    QFETCH(int, ms);
    tick(); // at the old pace: the bar counts from the tick after the next
    m_corsa->HScroll1_Change(barra);
    QCOMPARE(m_finestra.intervallo, 1800);
    tick();
    QCOMPARE(m_finestra.intervallo, ms);
}

void TestCorsa::lefrecceGuidanoLaCorsaFinoAllArrivo()
{
    const Percorso &p = m_motore->percorso;
    tick();
    m_corsa->Form_KeyUp(kDestra);
    QCOMPARE(m_motore->Passi, 1); // a key does not move the path
    tick();
    m_corsa->Form_KeyUp(kGiu);
    tick();
    m_corsa->Form_KeyUp(kTastierino6);
    tick();
    tick(); // still right: the wall of (2, 3) costs a life
    QCOMPARE(m_corsa->Vite, 4);
    QVERIFY(p.AllaPartenza);
    QCOMPARE(m_corsa->DirezioneCorsa, 2);

    // Again, and out through the goal.
    for (int tasto : {0, kDestra, kGiu, kDestra, kGiu}) {
        if (tasto)
            m_corsa->Form_KeyUp(tasto);
        tick();
    }
    QVERIFY(p.Arrivato);
    QCOMPARE(m_motore->Passi, 9);
    QCOMPARE(m_motore->Colpi, 1);
    QVERIFY(!m_finestra.timer);

    // Solved: ticks move nothing, keys only give the button the focus.
    tick();
    QCOMPARE(m_motore->Passi, 9);
    m_finestra.fuoco.clear();
    m_corsa->Form_KeyUp(kSu);
    QCOMPARE(m_finestra.fuoco, QStringLiteral("avanti"));
    QCOMPARE(m_corsa->DirezioneCorsa, 2);
}

void TestCorsa::frecciaPrimaDellIngressoCostaUnaVita()
{
    const Percorso &p = m_motore->percorso;
    m_corsa->Form_KeyUp(kDestra);
    tick();
    QCOMPARE(m_motore->Colpi, 1);
    QCOMPARE(m_motore->Passi, 0);
    QCOMPARE(m_corsa->Vite, 4);
    QVERIFY(!m_finestra.soli[4]);
    QCOMPARE(m_finestra.soliVisibili(), 4);
    QCOMPARE(m_finestra.ricominciate, 1);
    QCOMPARE(m_corsa->DirezioneCorsa, 2);
    QVERIFY(p.AllaPartenza);
    tick(); // the run restarts downwards
    QVERIFY(!p.AllaPartenza);
    QCOMPARE(m_motore->Passi, 1);
}

void TestCorsa::uscireDallIngressoCostaUnaVita()
{
    tick();
    m_corsa->Form_KeyUp(kSu);
    tick();
    const Percorso &p = m_motore->percorso;
    QCOMPARE(m_corsa->Vite, 4);
    QVERIFY(p.AllaPartenza);
    QCOMPARE(p.RigaAttuale, 0);
    QCOMPARE(p.ColonnaAttuale, 1);
    QCOMPARE(m_corsa->DirezioneCorsa, 2);
}

void TestCorsa::sestoColpoRipartDaZero()
{
    perdiVite(5);
    QCOMPARE(m_corsa->Vite, 0);
    QCOMPARE(m_finestra.soliVisibili(), 0);
    QVERIFY(m_finestra.timer); // the run goes on
    QCOMPARE(m_corsa->Ripartenze, 0);
    QVERIFY(m_finestra.attese.isEmpty());

    // During the wait the timer is off and a key picks the direction of the restart.
    bool timerDuranteLAttesa = true;
    m_finestra.duranteLAttesa = [&] {
        timerDuranteLAttesa = m_finestra.timer;
        m_corsa->Form_KeyUp(kDestra);
    };
    perdiVite(1);
    QCOMPARE(m_corsa->DirezioneCorsa, 1);
    m_corsa->Form_KeyUp(kGiu);
    QCOMPARE(m_finestra.attese, QList<double>({3.0}));
    QVERIFY(!timerDuranteLAttesa);
    QVERIFY(m_finestra.timer);
    QCOMPARE(m_corsa->Vite, 5);
    QCOMPARE(m_corsa->Ripartenze, 1);
    QCOMPARE(m_finestra.pannello5, QStringLiteral("Ripartito da zero 1 volte"));
    QCOMPARE(m_finestra.soliVisibili(), 5);
    QCOMPARE(m_finestra.cancellature, 1);
    QCOMPARE(m_finestra.disegni, 1);
    QCOMPARE(m_motore->Colpi, 6); // hits and steps count over the whole maze
    QCOMPARE(m_motore->Passi, 6);
    const Percorso &p = m_motore->percorso;
    QVERIFY(p.AllaPartenza);
    QCOMPARE(p.NumeroPunti(), 0);
    QCOMPARE(p.RigaAttuale, 0);

    // The count goes on from one restart to the next.
    perdiVite(6);
    QCOMPARE(m_finestra.pannello5, QStringLiteral("Ripartito da zero 2 volte"));
}

void TestCorsa::pausaERiprendi()
{
    tick();
    m_corsa->mnuPausa_Click();
    QVERIFY(!m_finestra.timer);
    QCOMPARE(m_finestra.pausa, QStringLiteral("Ri&prendi"));
    m_corsa->Form_KeyUp(kDestra); // still steers while paused
    QCOMPARE(m_corsa->DirezioneCorsa, 1);
    m_corsa->mnuPausa_Click();
    QVERIFY(m_finestra.timer);
    QCOMPARE(m_finestra.pausa, QStringLiteral("&Pausa"));

    // Something else starts the timer: the caption stays, the next click pauses again.
    m_corsa->mnuPausa_Click();
    m_finestra.timer = true;
    QCOMPARE(m_finestra.pausa, QStringLiteral("Ri&prendi"));
    m_corsa->mnuPausa_Click();
    QVERIFY(!m_finestra.timer);
    QCOMPARE(m_finestra.pausa, QStringLiteral("Ri&prendi"));
}

void TestCorsa::nuovoLabirintoAspettaEPrendeLaDirezioneScelta()
{
    m_finestra.timer = false;
    m_finestra.duranteLAttesa = [&] {
        QVERIFY(!m_finestra.timer);
        m_corsa->Form_KeyUp(kDestra);
    };
    m_corsa->labirintoGenerato();
    m_corsa->avviaCorsa();
    QCOMPARE(m_finestra.attese, QList<double>({3.0}));
    QVERIFY(m_finestra.timer);
    QCOMPARE(m_corsa->DirezioneIniziale, 1);
    // A hit now sends the run back pointing right: a child has to turn it down.
    tick();
    QCOMPARE(m_corsa->Vite, 4);
    QCOMPARE(m_corsa->DirezioneCorsa, 1);
}

void TestCorsa::finestraChiusaDuranteLAttesaNonRiaccendeIlTimer()
{
    // The window is left ("Torna al menù") while the run waits to restart.
    m_finestra.duranteLAttesa = [&] {
        m_finestra.timer = false;
        m_finestra.caricataOra = false;
        m_motore->percorso.superficie = nullptr;
    };
    perdiVite(6);
    QVERIFY(!m_finestra.timer);
    // A tick that was already due finds the window gone and takes no step.
    const int colpi = m_motore->Colpi;
    tick();
    QCOMPARE(m_motore->Colpi, colpi);

    // Likewise for the wait of a new maze.
    m_finestra.caricataOra = true;
    m_finestra.duranteLAttesa = [&] { m_finestra.caricataOra = false; };
    m_corsa->avviaCorsa();
    QVERIFY(!m_finestra.timer);
}

void TestCorsa::nuovoLabirintoDuranteLAttesaVinceSullaPrecedente()
{
    // "Nuovo" while the first maze waits: the new maze's wait ends first and its run starts;
    // the child steers right; then the first wait ends and must not take that direction.
    m_finestra.timer = false;
    m_finestra.duranteLAttesa = [&] {
        m_corsa->labirintoGenerato();
        m_corsa->avviaCorsa();
        QVERIFY(m_finestra.timer);
        m_corsa->Form_KeyUp(kDestra);
        m_finestra.timer = false; // and pauses the run
    };
    m_corsa->labirintoGenerato();
    m_corsa->avviaCorsa();
    QCOMPARE(m_finestra.attese.size(), 2);
    QCOMPARE(m_corsa->DirezioneIniziale, 2);
    QVERIFY(!m_finestra.timer);

    // Same for a restart from zero interrupted by a new maze.
    m_corsa->Form_KeyUp(kGiu);
    m_finestra.timer = true;
    m_finestra.duranteLAttesa = [&] {
        m_corsa->labirintoGenerato();
        m_corsa->avviaCorsa();
        m_corsa->mnuPausa_Click();
    };
    perdiVite(6);
    QCOMPARE(m_corsa->Ripartenze, 1);
    QVERIFY(!m_finestra.timer);
}

QTEST_GUILESS_MAIN(TestCorsa)
#include "tst_corsa.moc"
