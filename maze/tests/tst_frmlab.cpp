/*
 * Drives the three maze windows for real, using the offscreen platform with two configured
 * screens: 1024 x 768 and 1920 x 1080 pixels. main writes the screen layout and starts the tests.
 * initTestCase points the settings at a temporary folder. init builds a TrivantiApp from test
 * services with a fixed random seed, so each test sees the same mazes. apri sets the level and
 * grid in the shared state, picks the window for that level, and replaces its waits with a 1 ms
 * pause that records the seconds asked for; it then shows the window on the chosen screen. risolvi
 * walks the maze from entrance to goal through cammina, and cleanup unloads every window and runs
 * deferred deletes so the next test starts with none.
 */
#include "maze/core/livelli.h"
#include "maze/tests/stradaprova.h"
#include "maze/ui/formarchivio.h"
#include "maze/ui/formfinale.h"
#include "maze/ui/frmlab0.h"
#include "maze/ui/frmlab1.h"
#include "maze/ui/frmlab3.h"
#include "maze/ui/mostralabirinto.h"
#include "maze/ui/trivantiapp.h"
#include "programenvironment.h"
#include "windowtesting.h"

#include "forms/commandbutton.h"
#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "forms/picturebox.h"
#include "forms/statusbar.h"
#include "languagesupport.h"
#include "pause.h"
#include "randomsource.h"
#include "sound.h"
#include "twips.h"
#include "vbcolor.h"
#include "vbtimer.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <map>
#include <memory>

using namespace trivanti;

// The three maze windows driven for real under the offscreen platform, on two screens:
// 1024 x 768 and 1920 x 1080.
class TestFrmLab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void apertura_data();
    void apertura();
    void ogniLivelloSiPercorreFinoAllArrivo_data();
    void ogniLivelloSiPercorreFinoAllArrivo();
    void colpoCambiaSoloIlPannelloDeiColpi();
    void ricominciaTieneIContatoriNuovoLiAzzera();
    void spessoreTornaDopoSetteVolte();
    void tessereELineeSiScambiano();
    void ritornoAllaFinestraTieneIlLabirinto();
    void quintoLabirintoChiudeLaFinestra();
    void stampaPassaUnImmagineBiancaEPoiRitornaAiColori();
    void corsaAspettaTreSecondiPrimaDiPartire();
    void finestraChiusaDuranteLAttesaNonAvviaIlTimer();
    void soloLaVoceSpuntataHaLaCasella_data();
    void soloLaVoceSpuntataHaLaCasella();

private:
    frmLab &apri(int livello, QScreen *schermo = nullptr);
    void risolvi(frmLab &finestra);
    static QString pannello(const frmLab &f, int n);

    // The temporary folder that serves as the settings root for the whole run.
    QTemporaryDir m_impostazioni;
    // Rebuilt for each test.
    std::unique_ptr<TrivantiApp> m_app;
    // The seconds each replaced wait asked for, in order; init clears them.
    QList<double> m_attese;
};

namespace {

// A window to hand the activation to and back.
class Altra final : public Form
{
public:
    // A plain form with an empty widget; showing it and then hiding it takes activation away from
    // a maze window and gives it back.
    explicit Altra(TrivantiApp &) : Form(QStringLiteral("Altra")) {}

protected:
    FormWidget *createWidget() override { return new FormWidget(name()); }
};

// Keeps what the print command hands over.
class Lab3Stampa final : public frmLab3
{
public:
    // Lets a test read what the print step received, without printing anything.
    explicit Lab3Stampa(TrivantiApp &app) : frmLab3(app) {}
    QImage stampata;
    QColor sfondoDurante;

protected:
    // Replaces the print hand-off: keeps the picture if the source is a PictureBox, and in every
    // case records the maze picture's background at that moment.
    void mandaInStampa(QObject *sorgente) override
    {
        if (auto *box = qobject_cast<PictureBox *>(sorgente))
            stampata = box->picture();
        sfondoDurante = pictureLabirinto()->backColor();
    }
};

// The screen whose geometry has the given pixel width, or null if there is none; the tests pass
// 1024 or 1920.
QScreen *schermo(int larghezza)
{
    for (QScreen *s : QGuiApplication::screens()) {
        if (s->geometry().width() == larghezza)
            return s;
    }
    return nullptr;
}

// The side to step through to go from the start point into the grid. A start on row 0, above the
// grid, gives 2, and a start on row Righe() + 1, below it, gives 0. Otherwise the start is on a
// side column: column 0 gives 1 and any other column gives 3. Sides 0 and 2 are opposite, as are 1
// and 3, which is why xor with 2 turns a step back.
int latoIngresso(const PartenzaArrivo &pa, const Labirinto &lab)
{
    if (pa.RigaIniziale == 0)
        return 2;
    if (pa.RigaIniziale == lab.Righe() + 1)
        return 0;
    return pa.ColonnaIniziale == 0 ? 1 : 3;
}

// Turns a point in twips into the rounded pixel it falls on, for sampling the grabbed images.
QPoint pixel(double x, double y)
{
    return {twips::toPixelsRounded(x), twips::toPixelsRounded(y)};
}

} // namespace

void TestFrmLab::initTestCase()
{
    QVERIFY(m_impostazioni.isValid());
    // The variable is set before any app is built, so every profile in the run is written inside
    // the temporary folder.
    qputenv("TRALVI_SETTINGS_ROOT", m_impostazioni.path().toUtf8());
    setLanguageFolder(QStringLiteral(TRALVI_PROGRAM_FOLDER "/lngtrivanti"));
    // A no-op, so that unloading the last window in cleanup, or at the end of a maze run, does not
    // quit the test application.
    FormManager::setQuitHandler([] {});
    // main's configuration is expected to give exactly these two screens.
    QCOMPARE(QGuiApplication::screens().size(), 2);
}

void TestFrmLab::init()
{
    m_app = std::make_unique<TrivantiApp>(testServices(std::make_unique<ClockRandom>(20240611u),
                                                       QStringLiteral(TRALVI_PROGRAM_FOLDER)));
    // The player's name that the status bar's first panel is expected to show.
    m_app->stato.NomeGiocatore = QStringLiteral("Lucia");
    m_attese.clear();
}

void TestFrmLab::cleanup()
{
    // Every loaded window is unloaded before the app that owns them is destroyed.
    for (Form *f : FormManager::loadedForms())
        f->unload();
    m_app.reset();
    // Unloading posts deletions, and these are run now so that no widget outlives its app.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

frmLab &TestFrmLab::apri(int livello, QScreen *su)
{
    Trivanti &stato = m_app->stato;
    stato.Livello = livello;
    // Only levels that have a fixed grid size return one; for the others the state's grid is left
    // as it is.
    if (const auto g = grigliaDelLivello(livello)) {
        stato.RigheGriglia = g->righe;
        stato.ColonneGriglia = g->colonne;
    }
    frmLab *f = &finestraLabirinto(*m_app, livello);
    // The running game's three seconds pass at once; each wait is noted.
    f->impostaAttesa([this](double secondi, const QObject *guardia) {
        m_attese.append(secondi);
        return Pause(0.001, guardia);
    });
    f->load();
    // The screen is chosen after loading and before showing, so the window opens at that screen's
    // size.
    f->widget()->setScreen(su ? su : QGuiApplication::primaryScreen());
    f->show();
    return *f;
}

QString TestFrmLab::pannello(const frmLab &f, int n)
{
    // Reads the text of panel n of the window's status bar.
    return qobject_cast<StatusBar *>(f.widget()->control(QStringLiteral("StatusBar1")))
        ->panelText(n);
}

void TestFrmLab::risolvi(frmLab &f)
{
    const MotoreLabirinto &m = f.motore();
    const Labirinto &lab = m.labirinto;
    const PartenzaArrivo &pa = m.partenzaArrivo;
    // The first step enters the grid, so the walk no longer counts as being at the start.
    f.cammina(latoIngresso(pa, lab));
    QVERIFY(!m.percorso.AllaPartenza);
    // The way from the first cell to the goal over open sides.
    const std::vector<int> lati = stradaVersoArrivo(lab, pa);
    QVERIFY(!lati.empty());
    for (int k : lati)
        f.cammina(k);
    f.cammina(pa.latoArrivo);
}

void TestFrmLab::apertura_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("larghezza");
    // The picture's height in twips (the window less its menu bar, status bar and, in the
    // running maze, its bottom frame), the cell side and the grid's origin, worked by hand:
    // side = min(W \ (columns + 1), H \ (rows + 2)), origin = (size - side x count) \ 2.
    QTest::addColumn<int>("altezza");
    QTest::addColumn<int>("lato");
    QTest::addColumn<int>("origineX");
    QTest::addColumn<int>("origineY");
    // 6 x 9: 15360 \ 10 = 1536, 10110 \ 8 = 1263; (15360 - 11367) \ 2, (10110 - 7578) \ 2.
    QTest::newRow("level 2 at 1024") << 2 << 1024 << 10110 << 1263 << 1996 << 1266;
    // 8 x 11: 15360 \ 12 = 1280, 9315 \ 10 = 931; (15360 - 10241) \ 2, (9315 - 7448) \ 2.
    QTest::newRow("level 6 at 1024") << 6 << 1024 << 9315 << 931 << 2559 << 933;
    // 15 x 20: 15360 \ 21 = 731, 9960 \ 17 = 585; (15360 - 11700) \ 2, (9960 - 8775) \ 2.
    QTest::newRow("level 15 at 1024") << 15 << 1024 << 9960 << 585 << 1830 << 592;
    // 28800 \ 10 = 2880, 14790 \ 8 = 1848; (28800 - 16632) \ 2, (14790 - 11088) \ 2.
    QTest::newRow("level 2 at 1920") << 2 << 1920 << 14790 << 1848 << 6084 << 1851;
    // 28800 \ 12 = 2400, 13995 \ 10 = 1399; (28800 - 15389) \ 2, (13995 - 11192) \ 2.
    QTest::newRow("level 6 at 1920") << 6 << 1920 << 13995 << 1399 << 6705 << 1401;
    // 28800 \ 21 = 1371, 14640 \ 17 = 861; (28800 - 17220) \ 2, (14640 - 12915) \ 2.
    QTest::newRow("level 15 at 1920") << 15 << 1920 << 14640 << 861 << 5790 << 862;
}

void TestFrmLab::apertura()
{
    QFETCH(int, livello);
    QFETCH(int, larghezza);
    QFETCH(int, altezza);
    QFETCH(int, lato);
    QFETCH(int, origineX);
    QFETCH(int, origineY);
    QScreen *su = schermo(larghezza);
    QVERIFY(su);
    frmLab &f = apri(livello, su);
    FormWidget *w = f.widget();
    QCOMPARE(w->size(), su->geometry().size());

    QCOMPARE(pannello(f, 1), QStringLiteral("Lucia"));
    QCOMPARE(pannello(f, 2), QStringLiteral("Livello %1").arg(livello + 1));
    QCOMPARE(pannello(f, 3), QStringLiteral("boing 0"));
    QCOMPARE(pannello(f, 4), QStringLiteral("Passi 0"));
    QVERIFY(!vbctl::visible(w->control(QStringLiteral("BottoneAvanti"))));
    QCOMPARE(windowtesting::controlsOutside(w), QStringList());
    // The running maze's bottom frame holds its next-maze button whole.
    if (auto *sotto = qobject_cast<QWidget *>(w->control(QStringLiteral("FrameSotto")))) {
        auto *avanti = qobject_cast<QWidget *>(w->control(QStringLiteral("BottoneAvanti")));
        QVERIFY(sotto->rect().contains(avanti->geometry()));
    }
    for (int i = 0; i < 4; ++i)
        QVERIFY(!vbctl::visible(w->control(QStringLiteral("Image1"), i)));

    // The grid is centred in the picture and fits it.
    auto *pic = qobject_cast<PictureBox *>(w->control(QStringLiteral("pictureLabirinto")));
    const Geometria &g = f.motore().percorso.geometria;
    const Labirinto &lab = f.motore().labirinto;
    // At 96 dpi one pixel is 15 twips, so the picture is as wide as the screen: 1024 x 15 = 15360.
    QCOMPARE(vbctl::measure(pic, vbctl::Measure::Width), larghezza * 15.0);
    QCOMPARE(vbctl::measure(pic, vbctl::Measure::Height), double(altezza));
    QCOMPARE(g.LatoCasella, lato);
    QCOMPARE(g.OrigineX, origineX);
    QCOMPARE(g.OrigineY, origineY);
    // The grid's bottom edge, converted to pixels, lies within the picture.
    QVERIFY(twips::toPixelsRounded(g.OrigineY + g.LatoCasella * lab.Righe()) <= pic->height());

    const QImage shot = pic->grab().toImage();
    // The screenshot is also saved under the level's name; the test fails if the save fails.
    QVERIFY(windowtesting::saveScreenshot(w, QStringLiteral("frmlab-livello%1").arg(livello)));
    const QColor muro = vb::toQColor(0);
    const QColor sfondo = vb::toQColor(static_cast<long long>(m_app->stato.ColoreSfondo));
    const int L = g.LatoCasella;
    int muriVisti = 0;
    int aperturaVista = 0;
    for (int r = 1; r <= lab.Righe(); ++r) {
        for (int c = 1; c <= lab.Colonne(); ++c) {
            // The middle of the right side: a wall line, or the background between two cells.
            const QPoint p = pixel(g.OrigineX + c * L, g.OrigineY + (r - 1) * L + L / 2 - L / 5);
            // Inside the grid, a side with no wall shows the background; any side with a wall,
            // including the grid's outer right edge, shows the wall colour.
            if (c < lab.Colonne() && !lab.Muri(r, c, 1)) {
                QCOMPARE(shot.pixelColor(p), sfondo);
                ++aperturaVista;
            } else if (lab.Muri(r, c, 1)) {
                QCOMPARE(shot.pixelColor(p), muro);
                ++muriVisti;
            }
        }
    }
    // At least one wall is expected per row, and at least one opening somewhere.
    QVERIFY(muriVisti >= lab.Righe());
    QVERIFY(aperturaVista > 0);
    // Inside a cell away from the path: the user's background.
    QCOMPARE(shot.pixelColor(pixel(g.OrigineX + L / 4, g.OrigineY + lab.Righe() * L - L / 4)),
             sfondo);
}

void TestFrmLab::ogniLivelloSiPercorreFinoAllArrivo_data()
{
    QTest::addColumn<int>("livello");
    // One row for each level index from 0 to 15.
    for (int livello = 0; livello <= 15; ++livello)
        QTest::addRow("level %d", livello) << livello;
}

void TestFrmLab::ogniLivelloSiPercorreFinoAllArrivo()
{
    QFETCH(int, livello);
    frmLab &f = apri(livello);
    risolvi(f);
    const MotoreLabirinto &m = f.motore();
    QVERIFY(m.percorso.Arrivato);
    QCOMPARE(m.Colpi, 0);
    QCOMPARE(pannello(f, 4), QStringLiteral("Passi %1").arg(m.Passi));
    // A walk with no hits records one path point per step.
    QCOMPARE(m.Passi, m.percorso.NumeroPunti());
    QVERIFY(vbctl::visible(f.widget()->control(QStringLiteral("BottoneAvanti"))));
    // The first of the four completion pictures appears after the first maze solved.
    QVERIFY(vbctl::visible(f.widget()->control(QStringLiteral("Image1"), 0)));
    QVERIFY(!vbctl::visible(f.widget()->control(QStringLiteral("Image1"), 1)));
    auto *sink = &recordedSounds(*m_app);
    // The last sound played on arrival is si.wav.
    QVERIFY(sink->played.last().endsWith(QStringLiteral("si.wav")));
    // Once arrived, nothing moves.
    const int passi = m.Passi;
    // Any further step is ignored once the goal is reached.
    f.cammina(0);
    QCOMPARE(m.Passi, passi);
    // The next maze starts from zero.
    f.BottoneAvanti_Click();
    QVERIFY(!m.percorso.Arrivato);
    QCOMPARE(m.Passi, 0);
    QCOMPARE(pannello(f, 4), QStringLiteral("Passi 0"));
}

void TestFrmLab::colpoCambiaSoloIlPannelloDeiColpi()
{
    frmLab &f = apri(9);
    const MotoreLabirinto &m = f.motore();
    // The entrance faces one way; any other first step is a hit.
    const int giusto = latoIngresso(m.partenzaArrivo, m.labirinto);
    // The maze picture before the hit, or a null image if there is no such control.
    const QImage prima =
        f.widget()->control(QStringLiteral("pictureLabirinto"))
            ? qobject_cast<PictureBox *>(f.widget()->control(QStringLiteral("pictureLabirinto")))
                  ->image()
            : QImage();
    // Any side other than the entrance's, e.g. 3 when the entrance side is 2.
    f.cammina((giusto + 1) % 4);
    // The hit panel changes from "boing 0" to "Boing 1"; the step count and the picture stay the
    // same.
    QCOMPARE(pannello(f, 3), QStringLiteral("Boing 1"));
    QCOMPARE(pannello(f, 4), QStringLiteral("Passi 0"));
    QVERIFY(m.percorso.AllaPartenza);
    QCOMPARE(qobject_cast<PictureBox *>(f.widget()->control(QStringLiteral("pictureLabirinto")))
                 ->image(),
             prima);
}

void TestFrmLab::ricominciaTieneIContatoriNuovoLiAzzera()
{
    frmLab &f = apri(3);
    const MotoreLabirinto &m = f.motore();
    f.cammina(latoIngresso(m.partenzaArrivo, m.labirinto));
    // Stepping back through the entrance is counted as a hit, not as a step.
    f.cammina(latoIngresso(m.partenzaArrivo, m.labirinto) ^ 2); // back out: a hit
    QCOMPARE(m.Passi, 1);
    QCOMPARE(m.Colpi, 1);
    const Labirinto prima = m.labirinto;
    // Restarting keeps the step and hit counts and the maze itself, but clears the path and
    // returns to the start.
    f.mnuRicomincia_Click();
    QCOMPARE(m.Passi, 1);
    QCOMPARE(pannello(f, 3), QStringLiteral("Boing 1"));
    QVERIFY(m.percorso.AllaPartenza);
    QCOMPARE(m.percorso.NumeroPunti(), 0);
    // The loops cover 6 rows by 9 columns and all four sides of each cell.
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 9; ++c)
            for (int k = 0; k < 4; ++k)
                QCOMPARE(m.labirinto.Muri(r, c, k), prima.Muri(r, c, k));
    // A new maze sets both counters and the hit panel back to zero.
    f.mnuNuovo_Click();
    QCOMPARE(m.Passi, 0);
    QCOMPARE(m.Colpi, 0);
    QCOMPARE(pannello(f, 3), QStringLiteral("boing 0"));
}

void TestFrmLab::spessoreTornaDopoSetteVolte()
{
    // Thickness starts at 6.
    m_app->stato.Spessore = 6;
    frmLab &f = apri(10);
    const Spessori prima = f.motore().percorso.spessori;
    // From 6 one click wraps to 0, and six more clicks reach 6 again: a cycle of seven values.
    f.mnuLinee_Click();
    QCOMPARE(m_app->stato.Spessore, 0);
    for (int i = 0; i < 6; ++i)
        f.mnuLinee_Click();
    QCOMPARE(m_app->stato.Spessore, 6);
    // Coming back to the same setting gives the same wall and path thicknesses.
    QCOMPARE(f.motore().percorso.spessori.SpessoreMuri, prima.SpessoreMuri);
    QCOMPARE(f.motore().percorso.spessori.SpessorePercorso, prima.SpessorePercorso);
}

void TestFrmLab::tessereELineeSiScambiano()
{
    // With lines off for the first levels, the level-2 window starts with tiles.
    m_app->stato.LineeNeiPrimiLivelli = false;
    auto &f = static_cast<frmLab0 &>(apri(2, schermo(1920)));
    QVERIFY(!f.UsaLinee);
    QCOMPARE(vbctl::caption(f.widget()->control(QStringLiteral("mnuLineeMuri"))),
             QStringLiteral("Usa linee"));
    const auto attese = posizioniTessere(f.motore().labirinto, f.motore().percorso.geometria, 15);
    // One tile for each position that posizioniTessere computes from the maze and its geometry.
    QCOMPARE(f.numeroTessere(), int(attese.size()));
    // "Nuovo" keeps the tile picture while tiles are on show.
    const int indice = f.IndiceMuro;
    f.mnuNuovo_Click();
    QCOMPARE(f.IndiceMuro, indice);
    auto *pic = qobject_cast<PictureBox *>(f.widget()->control(QStringLiteral("pictureLabirinto")));
    QVERIFY(windowtesting::saveScreenshot(pic, QStringLiteral("frmlab-tessere")));

    // Switching to lines removes every tile and changes the menu caption to the other choice.
    f.mnuLineeMuri_Click();
    QVERIFY(f.UsaLinee);
    QCOMPARE(f.numeroTessere(), 0);
    QCOMPARE(vbctl::caption(f.widget()->control(QStringLiteral("mnuLineeMuri"))),
             QStringLiteral("Usa immagini"));
    f.mnuLineeMuri_Click();
    const auto nuove = posizioniTessere(f.motore().labirinto, f.motore().percorso.geometria, 15);
    // Switching back rebuilds the tiles for the current maze.
    QCOMPARE(f.numeroTessere(), int(nuove.size()));
}

void TestFrmLab::ritornoAllaFinestraTieneIlLabirinto()
{
    frmLab &f = apri(12);
    const MotoreLabirinto &m = f.motore();
    f.cammina(latoIngresso(m.partenzaArrivo, m.labirinto));
    const Labirinto prima = m.labirinto;
    // The name is changed only after the window has built its maze.
    m_app->stato.NomeGiocatore = QStringLiteral("Marco");
    Altra &altra = m_app->window<Altra>();
    altra.show();
    altra.hide();
    // Handing activation to another window and back keeps the window active, with its steps, its
    // path and its maze.
    QVERIFY(f.isActive());
    QCOMPARE(m.Passi, 1);
    QCOMPARE(m.percorso.NumeroPunti(), 1);
    QCOMPARE(m.labirinto.Muri(1, 1, 1), prima.Muri(1, 1, 1));
    // frmLab3 writes the player's name only when it builds a maze.
    QCOMPARE(pannello(f, 1), QStringLiteral("Lucia"));

    frmLab &zero = apri(1);
    // The window for level 1 writes the current name when it opens, and again each time it becomes
    // active.
    QCOMPARE(pannello(zero, 1), QStringLiteral("Marco"));
    m_app->stato.NomeGiocatore = QStringLiteral("Anna");
    altra.show();
    altra.hide();
    QCOMPARE(pannello(zero, 1), QStringLiteral("Anna"));
}

void TestFrmLab::quintoLabirintoChiudeLaFinestra()
{
    // The level-completed window's second passes at once.
    m_app->window<FormFinale>().impostaAttesa(
        [](double, const QObject *guardia) { return Pause(0.001, guardia); });
    frmLab &f = apri(8);
    for (int i = 0; i < 4; ++i) {
        risolvi(f);
        // Each maze solved shows the next of the four completion pictures.
        QVERIFY(vbctl::visible(f.widget()->control(QStringLiteral("Image1"), i)));
        // Each of the first four mazes is followed by the next one.
        f.BottoneAvanti_Click();
    }
    for (int i = 0; i < 4; ++i)
        QVERIFY(vbctl::visible(f.widget()->control(QStringLiteral("Image1"), i)));
    auto *sink = &recordedSounds(*m_app);
    sink->played.clear();
    risolvi(f);
    // The fifth maze closes the window without playing si.wav and makes the completion window
    // active.
    QVERIFY(!f.isLoaded());
    QVERIFY(!sink->played.contains(m_app->suoni().percorsoSuono(QStringLiteral("si.wav"))));
    QCOMPARE(FormManager::activeForm(), &m_app->window<FormFinale>());
}

void TestFrmLab::stampaPassaUnImmagineBiancaEPoiRitornaAiColori()
{
    Lab3Stampa &f = m_app->window<Lab3Stampa>();
    // The window is shown directly rather than through apri, so the level and the grid are set in
    // the state by hand: 3 rows by 4 columns.
    m_app->stato.Livello = 8;
    m_app->stato.RigheGriglia = 3;
    m_app->stato.ColonneGriglia = 4;
    f.show();
    f.cammina(latoIngresso(f.motore().partenzaArrivo, f.motore().labirinto));
    f.mnuStampa_Click();
    QCOMPARE(f.sfondoDurante, QColor(Qt::white));
    QVERIFY(!f.stampata.isNull());
    const Geometria &g = f.motore().percorso.geometria;
    // A point inside the bottom-left of the 3-row grid is white in the printed picture.
    QCOMPARE(f.stampata.pixelColor(pixel(g.OrigineX + g.LatoCasella / 4,
                                         g.OrigineY + 3 * g.LatoCasella - g.LatoCasella / 4)),
             QColor(Qt::white));
    auto *pic = qobject_cast<PictureBox *>(f.widget()->control(QStringLiteral("pictureLabirinto")));
    const QColor sfondo = vb::toQColor(static_cast<long long>(m_app->stato.ColoreSfondo));
    // After printing, the picture's background is back to the user's background colour.
    QCOMPARE(pic->backColor(), sfondo);
    // The path is drawn again over the user's colours.
    const Percorso &p = f.motore().percorso;
    // The first path point is drawn again in the user's symbol colour.
    QCOMPARE(pic->image().pixelColor(pixel(p.punto(1).x, p.punto(1).y)),
             vb::toQColor(static_cast<long long>(m_app->stato.ColoreSimbolo)));
}

void TestFrmLab::corsaAspettaTreSecondiPrimaDiPartire()
{
    auto &f = static_cast<frmLab1 &>(apri(6));
    // Opening the running maze waited once, for 3 seconds, before the timer started.
    QCOMPARE(m_attese, QList<double>({3.0}));
    auto *timer = qobject_cast<VbTimer *>(f.widget()->control(QStringLiteral("Timer1")));
    QVERIFY(timer->enabled());
    QCOMPARE(f.corsa().RitardoCorsa, 18);
    QCOMPARE(f.corsa().Vite, 5);
    QCOMPARE(f.corsa().DirezioneIniziale, 2);
    // A hit costs a life and a sun, and the run starts again at the entrance.
    f.cammina(0);
    QCOMPARE(f.corsa().Vite, 4);
    // Losing a life hides the sun with the matching index: five lives, and index 4 goes first.
    QVERIFY(!vbctl::visible(f.widget()->control(QStringLiteral("ImageSole"), 4)));
    QVERIFY(f.motore().percorso.AllaPartenza);
    // Five more hits, six in all.
    for (int i = 0; i < 5; ++i)
        f.cammina(0);
    // The sixth hit: the same maze again from zero after three seconds.
    QCOMPARE(f.corsa().Vite, 5);
    // The sixth hit restores all five lives, counts one restart, and waits another 3 seconds.
    QCOMPARE(f.corsa().Ripartenze, 1);
    QCOMPARE(pannello(f, 5), QStringLiteral("Ripartito da zero 1 volte"));
    QCOMPARE(pannello(f, 3), QStringLiteral("Boing 6"));
    QCOMPARE(m_attese, QList<double>({3.0, 3.0}));
}

void TestFrmLab::finestraChiusaDuranteLAttesaNonAvviaIlTimer()
{
    // The window is shown directly, so its wait comes from the hook set below rather than from
    // apri's.
    frmLab1 &f = m_app->window<frmLab1>();
    m_app->stato.Livello = 5;
    // A QPointer, so it becomes null if the timer is deleted along with the window.
    QPointer<VbTimer> timer;
    bool finitaConLaFinestra = false;
    f.impostaAttesa([&](double, const QObject *guardia) {
        timer = qobject_cast<VbTimer *>(f.widget()->control(QStringLiteral("Timer1")));
        // The child leaves while the window waits.
        QTimer::singleShot(0, &f, [&f] { f.unload(); });
        // Longer than any run of the test: only the window's going can end it.
        const bool tutta = Pause(24 * 3600, guardia);
        // Pause returns false when it ends early, and here that happens only because the window
        // was unloaded.
        finitaConLaFinestra = !tutta && !f.isLoaded();
        return tutta;
    });
    f.show();
    QVERIFY(!f.isLoaded());
    QVERIFY(finitaConLaFinestra);
    // After the wait ends with the window gone, the timer was either deleted or never started.
    QVERIFY(timer.isNull() || !timer->enabled());
}

void TestFrmLab::soloLaVoceSpuntataHaLaCasella_data()
{
    QTest::addColumn<int>("livello");
    QTest::newRow("fixed grid") << 2;
    QTest::newRow("running maze") << 6;
    QTest::newRow("growing grid") << 9;
}

void TestFrmLab::soloLaVoceSpuntataHaLaCasella()
{
    QFETCH(int, livello);
    frmLab &f = apri(livello);
    // An unticked item that is checkable shows an empty box beside its caption.
    const auto caselle = [&f] {
        QStringList voci;
        // A checkable action appears under its object name, with " empty" added when unchecked; an
        // action that cannot be checked does not appear.
        for (const QAction *a : f.widget()->findChildren<QAction *>()) {
            if (a->isCheckable())
                voci.append(a->objectName() +
                            (a->isChecked() ? QString() : QStringLiteral(" empty")));
        }
        return voci;
    };
    // At first no action is checkable, so no empty boxes are shown.
    QCOMPARE(caselle(), QStringList());
    // Every maze window offers "Colora l'intera casella".
    auto *colora = qobject_cast<QAction *>(f.widget()->control(QStringLiteral("mnuColora")));
    QVERIFY(colora);
    colora->trigger();
    // Ticking the item makes it the one checkable action, and it is checked.
    QCOMPARE(caselle(), QStringList({QStringLiteral("mnuColora")}));
    colora->trigger();
    // Unticking makes it no longer checkable, rather than checkable and empty.
    QCOMPARE(caselle(), QStringList());
}

int main(int argc, char *argv[])
{
    // Two screens, side by side, for the two screen sizes.
    QTemporaryDir cartella;
    const QString config = cartella.filePath(QStringLiteral("schermi.json"));
    QFile file(config);
    // Without the configuration the offscreen screens cannot be set up, so the run stops with 1.
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    // Two screens, one beside the other, both at 96 dpi and a pixel ratio of 1; apertura relies on
    // this for its 15 twips per pixel.
    file.write(R"({"screens":[
        {"name":"A","x":0,"y":0,"width":1024,"height":768,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1},
        {"name":"B","x":1024,"y":0,"width":1920,"height":1080,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    file.close();
    // Set before QApplication is built, which is when the platform plugin and its configuration
    // file are read.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toUtf8());
    QApplication app(argc, argv);
    TestFrmLab test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frmlab.moc"
