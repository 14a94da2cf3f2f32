#include "numbers/tests/rottemenu.h"
#include "numbers/ui/formavvio.h"
#include "numbers/ui/formcollocare.h"
#include "numbers/ui/formmenu.h"
#include "numbers/ui/formsalti.h"
#include "numbers/ui/formvia.h"
#include "numbers/ui/formvicini.h"
#include "numbers/ui/pomarelleapp.h"

#include "fonts.h"
#include "forms/controls.h"
#include "forms/formwidget.h"
#include "languagesupport.h"
#include "messagebox.h"
#include "programenvironment.h"
#include "qttranslations.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPixmapCache>
#include <QTest>

#include <functional>
#include <memory>

using namespace pomarelle;

namespace {

// Draws that go round the nine values (i + 0.5) / 9: every shuffle ends, every run is the same.
class Giro final : public RandomSource
{
public:
    float next() override { return (static_cast<float>(m_i++ % 9) + 0.5f) / 9.0f; }

private:
    int m_i = 0;
};

QWidget *controllo(Form &f, const char *nome, int i = -1)
{
    return f.ctl<QWidget>(QString::fromLatin1(nome), i);
}

// One wrong and one right answer in an exercise window, the way a child gives them.
struct Risposte
{
    std::function<void(Form &)> sbagliata;
    std::function<void(Form &)> giusta;
    bool pannello = true; // the counts are shown
    bool suoni = true;    // praise and error sounds; else only the right number is spoken
};

void clic(Form &f, const char *nome, int i)
{
    QTest::mouseClick(controllo(f, nome, i), Qt::LeftButton);
}

Risposte salti(int primo)
{
    return {[](Form &f) { clic(f, "Label3", 4); }, [primo](Form &f) { clic(f, "Label3", primo); },
            false, false};
}

// The present number's circle or child: a click on another one is wrong.
int cercato(Form &f)
{
    return static_cast<FormCollocare &>(f).serie().cercato();
}

Risposte collocare(const char *sbagliato, QList<const char *> giusti)
{
    return {[sbagliato](Form &f) { clic(f, sbagliato, (cercato(f) + 1) % 9); },
            [giusti](Form &f) {
                for (const char *nome : giusti)
                    clic(f, nome, cercato(f));
            }};
}

Risposte vicini()
{
    const auto chi = [](Form &f) {
        return static_cast<FormVicini &>(f).esercizio().domanda().cercato;
    };
    return {[chi](Form &f) {
                // Any child still in the queue but the one asked for.
                const QList<int> dati = static_cast<FormVicini &>(f).esercizio().domanda().dati;
                for (int i = 0; i < 9; ++i)
                    if (i != chi(f) && !dati.contains(i)) {
                        clic(f, "Image1", i);
                        return;
                    }
            },
            [chi](Form &f) { clic(f, "Image1", chi(f)); }};
}

// Typed where the keyboard focus is: the box must have it without a click.
void scrivi(Form &f, bool giusta)
{
    const via::Via &v = static_cast<FormVia &>(f).via();
    const int atteso = v.atteso(v.attiva());
    const int cifra = giusta ? atteso : atteso % 9 + 1;
    QTest::keyClick(QApplication::focusWidget(), static_cast<char>('0' + cifra));
}

Risposte via()
{
    return {[](Form &f) { scrivi(f, false); }, [](Form &f) { scrivi(f, true); }};
}

// The exercise windows and how to answer them.
const QHash<QString, Risposte> &risposte()
{
    static const QHash<QString, Risposte> r{
        {"Form1", salti(0)},
        {"Form11", salti(8)},
        {"Form2", collocare("Label3", {"Label3"})},
        {"Form3", collocare("Image1", {"Image1"})},
        // The called child first, then its circle.
        {"Form4", collocare("Image1", {"Image1", "Label3"})},
        {"Form5", vicini()},
        {"Form6", vicini()},
        {"Form7", vicini()},
        {"Form8", vicini()},
        {"Form9", vicini()},
        {"Form10", vicini()},
        {"Form12", via()},
        {"Form13", via()},
        {"Form14", via()},
        {"Form15", via()},
        {"Form16", via()},
        {"Form17", via()},
        {"Form18", via()},
        {"Form19", via()},
    };
    return r;
}

} // namespace

// The whole program in one process, from the splash to "Esci", through every exercise: the
// test functions run in their order on one run of the program, each going on from the window
// where the one before left it.
class TestProgrammaIntero : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void splashOpensTheMenu();
    void everyExercise_data();
    void everyExercise();
    void englishFromTheMenu();
    void esciEndsTheProgram();

private:
    std::unique_ptr<ProgramEnvironment> m_ambiente;
    std::unique_ptr<PomarelleApp> m_app;
    FormMenu &menu() { return m_app->window<FormMenu>(); }
    QStringList suoniDa(int primo) const;
};

void TestProgrammaIntero::initTestCase()
{
    m_ambiente = std::make_unique<ProgramEnvironment>(QStringLiteral(TRALVI_PROGRAM_FOLDER));
    // As main() starts it, over the program folder as the build lays it out.
    installFontSubstitutions();
    QPixmapCache::setCacheLimit(1024);
    setLanguageFolder(m_ambiente->programFolder());
    useQtTranslations(readLangSetting());
    m_app = m_ambiente->makeApp<PomarelleApp>(std::make_unique<Giro>());
    QVERIFY(Main(m_app->stato, {false, &GetLangString, &CurrentLanguage}));
}

void TestProgrammaIntero::cleanupTestCase()
{
    m_app.reset();
    windowtesting::flushEvents();
    m_ambiente.reset();
}

// The sounds played from the `primo`-th on, by folder and name: "voci/1", "suoni/no" ...
QStringList TestProgrammaIntero::suoniDa(int primo) const
{
    QStringList s;
    const QStringList &suonati = recordedSounds(*m_app).played;
    for (int i = primo; i < suonati.size(); ++i) {
        const QFileInfo f(suonati.at(i));
        s << f.dir().dirName() + "/" + f.completeBaseName();
    }
    return s;
}

void TestProgrammaIntero::splashOpensTheMenu()
{
    FormAvvio &avvio = m_app->window<FormAvvio>();
    avvio.show();
    QVERIFY(QTest::qWaitForWindowActive(avvio.widget(), windowtesting::kPatienceMs));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!avvio.isLoaded());
    QVERIFY(menu().isActive());
}

void TestProgrammaIntero::everyExercise_data()
{
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("suoni");
    // Every exercise with the sound box on, then with it off.
    for (const bool suoni : {true, false}) {
        for (const RottaMenu &r : kRotteMenu)
            QTest::addRow("%s %s", r.finestra, suoni ? "with sounds" : "without sounds")
                << QString::fromLatin1(r.pulsante) << QString::fromLatin1(r.finestra) << suoni;
    }
}

void TestProgrammaIntero::everyExercise()
{
    QFETCH(QString, pulsante);
    QFETCH(QString, nome);
    QFETCH(bool, suoni);
    QVERIFY(menu().isActive());
    if (m_app->stato.SuoniAttivi != suoni) {
        // The sound box off: no praise or error sound, but the numbers are still spoken.
        QTest::keyClick(qobject_cast<QWidget *>(menu().widget()->control("Check1")), Qt::Key_Space);
        QCOMPARE(m_app->stato.SuoniAttivi, suoni);
    }
    auto *b = qobject_cast<QWidget *>(menu().widget()->control(pulsante));
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
    // The window that came up, whatever the program calls it.
    Form *form = FormManager::activeForm();
    QVERIFY(form && form != &menu());
    QCOMPARE(form->name(), nome);
    QCOMPARE(form->widget()->objectName(), nome);
    QVERIFY(!menu().isLoaded());
    QVERIFY(QTest::qWaitForWindowActive(form->widget(), windowtesting::kPatienceMs));

    const auto r = risposte().constFind(nome);
    QVERIFY2(r != risposte().cend(), "no answers in the table");
    const int primo = static_cast<int>(recordedSounds(*m_app).played.size());
    r->sbagliata(*form);
    r->giusta(*form);
    QCOMPARE(m_app->stato.NumeroEsatti, 1);
    QCOMPARE(m_app->stato.NumeroErrati, 1);
    QVERIFY(controllo(*form, "ComandoIconaSi")->isVisible());
    if (r->pannello) {
        QCOMPARE(vbctl::caption(controllo(*form, "EtichettaEsatti")).trimmed(), "1");
        QCOMPARE(vbctl::caption(controllo(*form, "EtichettaErrati")).trimmed(), "1");
    }
    // Spoken numbers play whatever the switch says; praise and error only while it is on.
    QStringList voci;
    QStringList uditi;
    for (const QString &s : suoniDa(primo))
        (s.startsWith("voci/") ? voci : uditi) << s;
    if (!r->suoni) {
        QCOMPARE(voci.size(), 1);
        QVERIFY(uditi.isEmpty());
    } else if (suoni) {
        QVERIFY(!uditi.isEmpty() && uditi.first() == "suoni/no");
        for (const QString &s : uditi.mid(1))
            QVERIFY2(s.startsWith("suoni/si"), qPrintable(s));
    } else {
        QVERIFY2(uditi.isEmpty(), qPrintable(uditi.join(' ')));
    }

    m_ambiente->msgBoxAnswer = vb::vbYes;
    qobject_cast<QAction *>(form->widget()->control("mnuEsci"))->trigger();
    QVERIFY(!form->isLoaded());
    QCOMPARE(m_app->stato.NumeroEsatti, 0);
    QCOMPARE(m_app->stato.NumeroErrati, 0);
    QVERIFY(QTest::qWaitForWindowActive(menu().widget(), windowtesting::kPatienceMs));
}

// English from the menu: the next window speaks it.
void TestProgrammaIntero::englishFromTheMenu()
{
    QVERIFY(menu().isActive());
    const QList<QObject *> lingue = menu().widget()->members("mnuLanguage");
    QCOMPARE(vbctl::caption(lingue.at(0)), "English");
    qobject_cast<QAction *>(lingue.at(0))->trigger();
    QCOMPARE(vbctl::caption(menu().widget()->control("Command1")), "Exit");
    QTest::mouseClick(qobject_cast<QWidget *>(menu().widget()->control("Command12")),
                      Qt::LeftButton);
    Form &form12 = m_app->window<Form12>();
    QVERIFY(form12.isActive());
    QCOMPARE(vbctl::caption(controllo(form12, "BottoneAvanti")), "next");
    QCOMPARE(vbctl::caption(form12.widget()->control("mnuEsci")), "Back to the menu");
    m_ambiente->msgBoxAnswer = vb::vbYes;
    qobject_cast<QAction *>(form12.widget()->control("mnuEsci"))->trigger();
    QCOMPARE(m_ambiente->messages.last().prompt, "Vuoi tornare al menu?");
    QVERIFY(menu().isActive());
}

// "Esci" and Yes end the program.
void TestProgrammaIntero::esciEndsTheProgram()
{
    QCOMPARE(m_ambiente->quitRequests, 0);
    QTest::mouseClick(qobject_cast<QWidget *>(menu().widget()->control("Command1")),
                      Qt::LeftButton);
    // Read anew, unlike the texts read at start.
    QCOMPARE(m_ambiente->messages.last().prompt, "Do you want to quit the program?");
    QCOMPARE(m_ambiente->quitRequests, 1);
}

QTEST_MAIN(TestProgrammaIntero)
#include "tst_programmaintero.moc"
