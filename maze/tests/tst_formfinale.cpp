/*
 * Tests the level-completed window by opening it through a whole TrivantiApp, with a random source
 * that hands out fixed draws first and a music device that records its calls. Each test calls
 * apri, which builds a fresh app and swaps the window's waits for a hook that counts them and can
 * run m_duranteLAttesa inside the one-second wait; the maze windows get a hook that skips their
 * waits. cleanup unloads every form and drops the app, so each test starts from nothing. The
 * checks cover the gradient pixels against SfumaturaFinale, the texts, button locking and music
 * during the wait, the window and level each button leads to, reactivation, closing mid-wait,
 * synthesised sound and keyboard or scanning navigation.
 */
#include "maze/core/sfumaturafinale.h"
#include "maze/ui/formfinale.h"
#include "maze/ui/frmlab0.h"
#include "maze/ui/frmlab1.h"
#include "maze/ui/frmlab3.h"
#include "maze/ui/trivantiapp.h"
#include "programenvironment.h"

#include "fluidmusic.h"
#include "forms/controls.h"
#include "forms/formwidget.h"
#include "languagesupport.h"
#include "randomsource.h"
#include "sound.h"
#include "vbcolor.h"
#include "windowtesting.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace trivanti;

// The level-completed window shown for real under the offscreen platform.
class TestFormFinale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void sfumaturaAiPixelNoti_data();
    void sfumaturaAiPixelNoti();
    void messaggioConIlLivelloEIlNome_data();
    void messaggioConIlLivelloEIlNome();
    void bottoniBloccatiPerUnSecondoConLaMusica();
    void ultimoLivelloNascondeIlProssimo();
    void finestraSeguente_data();
    void finestraSeguente();
    void riattivataRiavviaLaMusicaETieneLaTinta();
    void chiusaDuranteLAttesaNonTocca();
    void laMusicaSiSenteFinoAllaChiusura();
    void ogniBottoneConITasti_data();
    void ogniBottoneConITasti();

private:
    // Shows the window of a program at `livello`, its first draws given; its music recorded
    // unless `musica` is given.
    FormFinale &apri(int livello, QList<float> estrazioni = {0.0f},
                     std::unique_ptr<MusicDevice> musica = {});
    // Caption of the named control on the FormFinale of the current app, so apri must have run
    // first.
    QString testo(const char *controllo) const;
    bool abilitato(const char *controllo) const;

    // Serves as the settings root for every app built here and holds the sound file recorded by
    // laMusicaSiSenteFinoAllaChiusura.
    QTemporaryDir m_impostazioni;
    std::unique_ptr<TrivantiApp> m_app;
    // Not owned: it points at the device inside m_app and is null when apri was given another kind
    // of device, because the dynamic_cast then fails.
    RecordingMusicDevice *m_musica = nullptr;
    // Runs inside the window's one-second wait.
    std::function<void()> m_duranteLAttesa;
    // Counts every wait the window asks for, whatever its length; apri resets it for each new app.
    int m_attese = 0;
};

namespace {

// The draws given first (the first picks the hue), then a seeded generator for the mazes.
class EstrazioniPoiCaso final : public RandomSource
{
public:
    explicit EstrazioniPoiCaso(QList<float> estrazioni) : m_estrazioni(std::move(estrazioni)) {}
    float next() override
    {
        // Given draws are taken in order; once they run out, every further draw comes from the
        // seeded generator.
        return m_estrazioni.isEmpty() ? m_caso.next() : m_estrazioni.takeFirst();
    }

private:
    QList<float> m_estrazioni;
    ClockRandom m_caso{20240611u};
};

// Another window of the program, to take the activation away and back.
class Altra final : public Form
{
public:
    explicit Altra(TrivantiApp &) : Form(QStringLiteral("Altra")) {}

protected:
    // A bare widget with no controls, enough to take the activation from the level-completed
    // window.
    FormWidget *createWidget() override { return new FormWidget(name()); }
};

} // namespace

void TestFormFinale::initTestCase()
{
    QVERIFY(m_impostazioni.isValid());
    // Set before any app is built, so each app built later in the run sees this folder as its
    // settings root.
    qputenv("TRALVI_SETTINGS_ROOT", m_impostazioni.path().toUtf8());
    setLanguageFolder(QStringLiteral(TRALVI_PROGRAM_FOLDER "/lngtrivanti"));
    setCurrentLanguage(QString());
    // A handler that does nothing, so a quit request from the program cannot end the test run.
    FormManager::setQuitHandler([] {});
}

void TestFormFinale::cleanup()
{
    // Forms are unloaded while the app that built them still exists; m_app is reset only
    // afterwards.
    for (Form *f : FormManager::loadedForms())
        f->unload();
    m_app.reset();
    // A test may end before its wait ran the hook, and a leftover hook would fire in the next
    // test.
    m_duranteLAttesa = nullptr;
    // Deletions queued by the unloads are carried out now, before the next test builds its
    // windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

FormFinale &TestFormFinale::apri(int livello, QList<float> estrazioni,
                                 std::unique_ptr<MusicDevice> musica)
{
    ProgramApp::Services servizi =
        testServices(std::make_unique<EstrazioniPoiCaso>(std::move(estrazioni)),
                     QStringLiteral(TRALVI_PROGRAM_FOLDER));
    // A given device replaces the recording one, so m_musica below becomes null.
    if (musica)
        servizi.musicDevice = std::move(musica);
    m_app = std::make_unique<TrivantiApp>(std::move(servizi));
    m_musica = dynamic_cast<RecordingMusicDevice *>(&m_app->musicDevice());
    // The state is set before show(), so the window reads this level and name as it opens.
    m_app->stato.Livello = livello;
    m_app->stato.NomeGiocatore = QStringLiteral("Lucia");
    m_attese = 0;
    FormFinale &finale = m_app->window<FormFinale>();
    // The hook answers whether the window may go on after the wait. Only the one-second wait
    // counts: any other length returns false at once.
    finale.impostaAttesa([this](double secondi, const QObject *guardia) {
        ++m_attese;
        if (secondi != 1)
            return false;
        // Watches the guard, so a hook that unloads the window turns the answer into false and the
        // window does nothing more after the wait.
        const QPointer<const QObject> viva(guardia);
        if (m_duranteLAttesa)
            std::exchange(m_duranteLAttesa, nullptr)();
        return !viva.isNull();
    });
    // The maze windows it opens start at once.
    const auto subito = [](double, const QObject *guardia) { return guardia != nullptr; };
    m_app->window<frmLab0>().impostaAttesa(subito);
    m_app->window<frmLab1>().impostaAttesa(subito);
    m_app->window<frmLab3>().impostaAttesa(subito);
    finale.show();
    return finale;
}

QString TestFormFinale::testo(const char *controllo) const
{
    return vbctl::caption(
        m_app->window<FormFinale>().widget()->control(QString::fromLatin1(controllo)));
}

bool TestFormFinale::abilitato(const char *controllo) const
{
    return vbctl::enabled(
        m_app->window<FormFinale>().widget()->control(QString::fromLatin1(controllo)));
}

void TestFormFinale::sfumaturaAiPixelNoti_data()
{
    QTest::addColumn<float>("estrazione");
    QTest::addColumn<int>("tinta");
    // A whole number from 0 to 6 is Int(r x 7).
    for (int k = 0; k < SfumaturaFinale::NumeroTinte; ++k)
        QTest::addRow("hue %d", k) << (k + 0.5f) / 7 << k;
}

void TestFormFinale::sfumaturaAiPixelNoti()
{
    QFETCH(float, estrazione);
    QFETCH(int, tinta);
    FormFinale &finale = apri(3, {estrazione});
    QCOMPARE(finale.tinta(), tinta);
    FormWidget *w = finale.widget();
    // The window fills the screen, so the grab covers every pixel the rule is checked against.
    QCOMPARE(w->size(), w->screen()->geometry().size());
    const QImage schermata = w->grab().toImage();
    const int larghezza = schermata.width();
    const int altezza = schermata.height();
    const auto colore = [&](int x, int y) { return vb::fromQColor(QColor(schermata.pixel(x, y))); };
    const auto rampa = [&](int v) { return SfumaturaFinale::coloreRampa(tinta, v); };
    // The corners stay dark; the edges' middles are the outer ellipse, where no control is.
    for (const QPoint &p : {QPoint(0, 0), QPoint(larghezza - 1, 0), QPoint(0, altezza - 1),
                            QPoint(larghezza - 1, altezza - 1)})
        QCOMPARE(colore(p.x(), p.y()), 0x200000LL);
    QCOMPARE(colore(0, altezza / 2), rampa(32));
    QCOMPARE(colore(larghezza - 1, altezza / 2), rampa(32));
    QCOMPARE(colore(larghezza / 2, altezza - 1), rampa(32));
    // Inside, the drawing matches the rule pixel for pixel where the controls leave it bare.
    const SfumaturaFinale attesa(larghezza, altezza, tinta);
    // Samples the bottom quarter of the right half, every 7th row and 11th column, where the test
    // expects no control to cover the drawing.
    for (int y = altezza - 1; y > altezza * 3 / 4; y -= 7) {
        for (int x = larghezza / 2; x < larghezza; x += 11)
            QCOMPARE(colore(x, y), attesa.colore(x, y));
    }
    // Both labels take the text colour of the same hue as the background.
    QCOMPARE(vbctl::foreColor(w->control(QStringLiteral("Label1"))),
             SfumaturaFinale::coloreTesto(tinta));
    QCOMPARE(vbctl::foreColor(w->control(QStringLiteral("Label2"))),
             SfumaturaFinale::coloreTesto(tinta));
}

void TestFormFinale::messaggioConIlLivelloEIlNome_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<QString>("messaggio");
    // Livello counts from 0, so the message shows one more: 0 gives 1 and 15 gives 16.
    QTest::newRow("first level shown as 1")
        << 0 << QStringLiteral("Hai completato il livello 1!\r\nOttimo lavoro!");
    QTest::newRow("last level shown as 16")
        << 15 << QStringLiteral("Hai completato il livello 16!\r\nOttimo lavoro!");
}

void TestFormFinale::messaggioConIlLivelloEIlNome()
{
    QFETCH(int, livello);
    QFETCH(QString, messaggio);
    apri(livello);
    QCOMPARE(testo("Label2"), messaggio);
    QCOMPARE(testo("LabelNome"), QStringLiteral("Lucia"));
    QCOMPARE(testo("Label1"), QStringLiteral("Complimenti!"));
}

void TestFormFinale::bottoniBloccatiPerUnSecondoConLaMusica()
{
    bool bloccatiDurante = false;
    QStringList musicaDurante;
    m_duranteLAttesa = [&] {
        bloccatiDurante = !abilitato("Command1") && !abilitato("Command2");
        musicaDurante = m_musica->calls;
    };
    apri(6);
    // Opening the window asks for exactly one wait.
    QCOMPARE(m_attese, 1);
    QVERIFY(bloccatiDurante);
    // Taken inside the wait: the music was already closed, reopened and playing while both buttons
    // were locked.
    QCOMPARE(musicaDurante,
             QStringList({"close", "open " TRALVI_PROGRAM_FOLDER "/suoni/coppa.mid", "play"}));
    QVERIFY(abilitato("Command1"));
    QVERIFY(abilitato("Command2"));
    // Command2 is visible again after the wait at a level below the last.
    QVERIFY(vbctl::visible(m_app->window<FormFinale>().widget()->control("Command2")));

    // Leaving stops the music.
    m_app->window<FormFinale>().unload();
    QCOMPARE(m_musica->calls.last(), QStringLiteral("close"));
}

void TestFormFinale::ultimoLivelloNascondeIlProssimo()
{
    bool visibileDurante = false;
    m_duranteLAttesa = [&] {
        // Read inside the wait, while the window is still on screen.
        visibileDurante = vbctl::visible(m_app->window<FormFinale>().widget()->control("Command2"));
    };
    FormFinale &finale = apri(15);
    QVERIFY(visibileDurante);
    QVERIFY(!vbctl::visible(finale.widget()->control("Command2")));
    // Not even a click from the program goes past the last level.
    finale.Command2_Click();
    QVERIFY(finale.isLoaded());
    QCOMPARE(m_app->stato.Livello, 15);
}

void TestFormFinale::finestraSeguente_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("modalita");
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<int>("nuovoLivello");
    QTest::addColumn<int>("righe");
    QTest::addColumn<int>("colonne");
    // Columns: start level, input mode, button, expected window, level after, expected rows and
    // columns. The mode-2 row checks that scanning does not change where Command2 leads.
    QTest::newRow("stay at 2") << 2 << 0 << "Command1"
                               << "frmLab0" << 2 << 0 << 0;
    QTest::newRow("2 to 3") << 2 << 0 << "Command2"
                            << "frmLab0" << 3 << 0 << 0;
    QTest::newRow("4 to the running game, even when scanning") << 4 << 2 << "Command2"
                                                               << "frmLab1" << 5 << 0 << 0;
    QTest::newRow("stay in the running game") << 6 << 0 << "Command1"
                                              << "frmLab1" << 6 << 0 << 0;
    // At level 7 the test sets no grid, so the expected 3 by 4 must come from the path taken by
    // Command2.
    QTest::newRow("7 to the first growing grid") << 7 << 1 << "Command2"
                                                 << "frmLab3" << 8 << 3 << 4;
    QTest::newRow("stay at 10 keeps its grid") << 10 << 0 << "Command1"
                                               << "frmLab3" << 10 << 5 << 6;
    QTest::newRow("stay at the last level") << 15 << 0 << "Command1"
                                            << "frmLab3" << 15 << 15 << 20;
}

void TestFormFinale::finestraSeguente()
{
    QFETCH(int, livello);
    QFETCH(int, modalita);
    QFETCH(QString, bottone);
    QFETCH(QString, finestra);
    QFETCH(int, nuovoLivello);
    QFETCH(int, righe);
    QFETCH(int, colonne);
    FormFinale &finale = apri(livello);
    Trivanti &stato = m_app->stato;
    stato.ModalitaInput = modalita;
    // A growing level comes with its grid from the level menu.
    if (livello >= 8) {
        stato.RigheGriglia = righe;
        stato.ColonneGriglia = colonne;
    }
    // Set true beforehand, so the checks below still hold after the maze window starts on it.
    stato.LabirintoPronto = true;
    // A real mouse click on the button widget, not a direct call to its handler.
    QTest::mouseClick(qobject_cast<QWidget *>(finale.widget()->control(bottone)), Qt::LeftButton);
    QVERIFY(!finale.isLoaded());
    // Leaving the window closes the music before the maze window opens.
    QCOMPARE(m_musica->calls.last(), QStringLiteral("close"));
    Form *attiva = FormManager::activeForm();
    QVERIFY(attiva);
    QCOMPARE(attiva->name(), finestra);
    QCOMPARE(stato.Livello, nuovoLivello);
    QCOMPARE(stato.RigheGriglia, righe);
    QCOMPARE(stato.ColonneGriglia, colonne);
    // The maze window built a new maze for that level.
    const auto *lab = qobject_cast<frmLab *>(attiva);
    QVERIFY(lab);
    QVERIFY(stato.LabirintoPronto);
    // No level of the new maze has been solved yet.
    QCOMPARE(lab->motore().Risolti, 0);
    if (finestra == QLatin1String("frmLab3")) {
        QCOMPARE(lab->motore().labirinto.Righe(), righe);
        QCOMPARE(lab->motore().labirinto.Colonne(), colonne);
    }
}

void TestFormFinale::riattivataRiavviaLaMusicaETieneLaTinta()
{
    // 3.5 / 7 = 0.5 gives tint 3; later draws come from the seeded generator.
    FormFinale &finale = apri(3, {3.5f / 7});
    const QImage prima = finale.widget()->grab().toImage();
    // Showing and unloading the other window takes the activation away and gives it back to the
    // level-completed window.
    m_app->window<Altra>().show();
    m_app->window<Altra>().unload();
    QVERIFY(finale.isActive());
    // Reactivation asks for a second wait and plays the music again, yet the grab stays identical,
    // so no new hue was drawn.
    QCOMPARE(m_attese, 2);
    QCOMPARE(m_musica->calls.count(QStringLiteral("play")), 2);
    QCOMPARE(finale.tinta(), 3);
    QCOMPARE(finale.widget()->grab().toImage(), prima);
}

void TestFormFinale::chiusaDuranteLAttesaNonTocca()
{
    // The window is unloaded inside its own wait, which destroys the guard and makes the hook
    // answer false.
    m_duranteLAttesa = [this] { m_app->window<FormFinale>().unload(); };
    FormFinale &finale = apri(3);
    QVERIFY(!finale.isLoaded());
    // The unload closed the music, and nothing after the wait opened it again.
    QCOMPARE(m_musica->calls.last(), QStringLiteral("close"));
}

void TestFormFinale::laMusicaSiSenteFinoAllaChiusura()
{
    // The synthesiser beside the program, its sound card replaced by a file.
    const QString registrazione = m_impostazioni.filePath(QStringLiteral("coppa.raw"));
    // A real synthesiser whose output goes to the file instead of a sound card.
    auto musica = std::make_unique<FluidMusicDevice>(
        FluidMusicDevice::pluginIn(QStringLiteral(TRALVI_PROGRAM_FOLDER)), registrazione);
    FluidMusicDevice &vera = *musica;
    FormFinale &finale = apri(3, {0.0f}, std::move(musica));
    QVERIFY(m_app->stato.SuoniAttivi);
    const auto sentita = [&] {
        QFile file(registrazione);
        const QByteArray campioni = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // Sound counts as heard once the file holds any non-zero byte; a missing or empty file
        // counts as silence.
        return std::any_of(campioni.begin(), campioni.end(), [](char c) { return c != 0; });
    };
    // Retries until the synthesiser has written sound or the timeout runs out.
    QTRY_VERIFY_WITH_TIMEOUT(sentita(), windowtesting::kPatienceMs);
    QVERIFY(vera.isPlaying());
    // Leaving the window stops the music and lets go of the synthesiser.
    finale.unload();
    // Output still pending is written out before the device state is checked.
    vera.flush();
    QVERIFY(!vera.isPlaying());
    QVERIFY(!vera.isActive());
}

void TestFormFinale::ogniBottoneConITasti_data()
{
    QTest::addColumn<int>("modalita");
    QTest::addColumn<int>("livello");
    // "tick" is one step of the scanning timer; the others are keys pressed and released.
    QTest::addColumn<QStringList>("tasti");
    // The level the maze window opens at; -1 when the window must stay.
    QTest::addColumn<int>("nuovoLivello");
    // Splits the key names on spaces, skipping empty pieces.
    const auto riga = [](const char *nome, int modalita, int livello, const char *tasti,
                         int nuovo) {
        QTest::newRow(nome) << modalita << livello
                            << QString::fromLatin1(tasti).split(u' ', Qt::SkipEmptyParts) << nuovo;
    };
    riga("keys: Space stays", 0, 2, "space", 2);
    riga("keys: Enter stays", 0, 2, "enter", 2);
    riga("keys: Tab, Space goes on", 0, 2, "tab space", 3);
    riga("keys: Tab, Enter goes on", 0, 2, "tab enter", 3);
    riga("manual: Enter stays", 1, 2, "enter", 2);
    riga("manual: Space, Enter goes on", 1, 2, "space enter", 3);
    // Focus moves between the two buttons, so a second Space brings it back to Command1 and Enter
    // stays.
    riga("manual: Space twice comes round", 1, 2, "space space enter", 2);
    // At the last level only Command1 shows, so Space leaves focus on it and Enter stays at 15.
    riga("manual: last level has one button", 1, 15, "space enter", 15);
    riga("automatic: Space stays", 2, 2, "space", 2);
    riga("automatic: a tick, Space goes on", 2, 2, "tick space", 3);
    riga("automatic: two ticks come round", 2, 2, "tick tick space", 2);
    // In automatic mode Enter picks nothing, even after a tick has moved focus, so the window
    // stays.
    riga("automatic: Enter does nothing", 2, 2, "enter tick enter", -1);
    riga("manual: arrows do nothing", 1, 2, "right down", -1);
}

void TestFormFinale::ogniBottoneConITasti()
{
    QFETCH(int, modalita);
    QFETCH(int, livello);
    QFETCH(QStringList, tasti);
    QFETCH(int, nuovoLivello);
    // The app exists only inside apri, so the mode is set from the hook, inside the window's wait.
    m_duranteLAttesa = [this, modalita] { m_app->stato.ModalitaInput = modalita; };
    FormFinale &finale = apri(livello);
    QVERIFY(QTest::qWaitForWindowActive(finale.widget(), windowtesting::kPatienceMs));
    QObject *timer = finale.widget()->control(QStringLiteral("TimerScansione"));
    // The scanning timer runs only in mode 2.
    QCOMPARE(vbctl::enabled(timer), modalita == 2);
    // Focus starts on Command1 every time.
    QCOMPARE(QApplication::focusWidget(), finale.widget()->control(QStringLiteral("Command1")));
    const QHash<QString, Qt::Key> codici = {{QStringLiteral("space"), Qt::Key_Space},
                                            {QStringLiteral("enter"), Qt::Key_Return},
                                            {QStringLiteral("tab"), Qt::Key_Tab},
                                            {QStringLiteral("right"), Qt::Key_Right},
                                            {QStringLiteral("down"), Qt::Key_Down}};
    // The focused button shows yellow, the other one grey (the style shades them a little).
    const auto evidenziato = [&finale] {
        QString giallo;
        for (const char *nome : {"Command1", "Command2"}) {
            auto *b = qobject_cast<QWidget *>(finale.widget()->control(QString::fromLatin1(nome)));
            // Samples the middle of the button, 4 pixels below its top edge.
            const QColor c = b->grab().toImage().pixelColor(b->width() / 2, 4);
            // Red and blue within 16 of each other count as grey.
            const bool grigio = std::abs(c.red() - c.blue()) < 16;
            // Returns the names of the yellow buttons, or a message naming the first visible
            // button that is neither yellow nor grey, so the comparison below fails on a wrong
            // colour too.
            if (b->isVisible() && c.red() > 200 && c.green() > 200 && c.blue() < 160)
                giallo += QString::fromLatin1(nome);
            else if (b->isVisible() && !grigio)
                return QStringLiteral("%1 is %2").arg(QString::fromLatin1(nome), c.name());
        }
        return giallo;
    };
    for (const QString &tasto : std::as_const(tasti)) {
        QVERIFY(finale.isLoaded());
        // Before each key or tick, exactly the focused button must be the yellow one.
        QCOMPARE(evidenziato(), QApplication::focusWidget()->objectName());
        if (tasto == QLatin1String("tick"))
            QVERIFY(windowtesting::tick(timer));
        else
            QTest::keyClick(QApplication::focusWidget(), codici.value(tasto));
    }
    if (nuovoLivello < 0) {
        QVERIFY(finale.isLoaded());
        QCOMPARE(m_app->stato.Livello, livello);
        // Leaves a screenshot of the window after the keys that changed nothing.
        QVERIFY(windowtesting::saveScreenshot(finale.widget(), QStringLiteral("finale-scanned")));
        return;
    }
    QVERIFY(!finale.isLoaded());
    QCOMPARE(m_app->stato.Livello, nuovoLivello);
    // The window that took over is a maze window.
    QVERIFY(qobject_cast<frmLab *>(FormManager::activeForm()));
}

QTEST_MAIN(TestFormFinale)
#include "tst_formfinale.moc"
