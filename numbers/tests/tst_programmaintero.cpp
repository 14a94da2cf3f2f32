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

// The whole program in one process, from the splash to "Esci", through every exercise.
class TestProgrammaIntero : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void fromTheSplashToEsci();

private:
    std::unique_ptr<ProgramEnvironment> m_ambiente;
    std::unique_ptr<PomarelleApp> m_app;
    FormMenu &menu() { return m_app->window<FormMenu>(); }
    void ogniEsercizio(bool suoni);
    void esercizio(const RottaMenu &rotta, bool suoni);
    QStringList suoniDa(int primo) const;
};

void TestProgrammaIntero::init()
{
    m_ambiente = std::make_unique<ProgramEnvironment>(QStringLiteral(TRALVI_PROGRAM_FOLDER));
}

void TestProgrammaIntero::cleanup()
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

void TestProgrammaIntero::fromTheSplashToEsci()
{
    // As main() starts it, over the program folder as the build lays it out.
    installFontSubstitutions();
    QPixmapCache::setCacheLimit(1024);
    setLanguageFolder(m_ambiente->programFolder());
    useQtTranslations(readLangSetting());
    m_app = m_ambiente->makeApp<PomarelleApp>(std::make_unique<Giro>());
    QVERIFY(Main(m_app->stato, {false, &GetLangString}));
    FormAvvio &avvio = m_app->window<FormAvvio>();
    avvio.show();
    QVERIFY(QTest::qWaitForWindowActive(avvio.widget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!avvio.isLoaded());
    QVERIFY(menu().isActive());

    ogniEsercizio(true);

    // The sound box off: no praise or error sound, but the numbers are still spoken.
    QTest::keyClick(qobject_cast<QWidget *>(menu().widget()->control("Check1")), Qt::Key_Space);
    QVERIFY(!m_app->stato.SuoniAttivi);
    ogniEsercizio(false);

    // English from the menu: the next window speaks it.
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

    // "Esci" and Yes end the program.
    QCOMPARE(m_ambiente->quitRequests, 0);
    QTest::mouseClick(qobject_cast<QWidget *>(menu().widget()->control("Command1")),
                      Qt::LeftButton);
    // Read anew, unlike the texts read at start.
    QCOMPARE(m_ambiente->messages.last().prompt, "Do you want to quit the program?");
    QCOMPARE(m_ambiente->quitRequests, 1);
}

void TestProgrammaIntero::ogniEsercizio(bool suoni)
{
    for (const RottaMenu &rotta : kRotteMenu) {
        esercizio(rotta, suoni);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestProgrammaIntero::esercizio(const RottaMenu &rotta, bool suoni)
{
    const QString nome = QString::fromLatin1(rotta.finestra);
    const QString cosa = nome + (suoni ? " with sounds" : " without sounds");
    QVERIFY2(menu().isActive(), qPrintable(cosa));
    auto *pulsante = qobject_cast<QWidget *>(menu().widget()->control(rotta.pulsante));
    QVERIFY2(pulsante, qPrintable(cosa));
    QTest::mouseClick(pulsante, Qt::LeftButton);
    // The window that came up, whatever the program calls it.
    Form *form = FormManager::activeForm();
    QVERIFY2(form && form != &menu(), qPrintable(cosa));
    QCOMPARE(form->name(), nome);
    QCOMPARE(form->widget()->objectName(), nome);
    QVERIFY(!menu().isLoaded());
    QVERIFY(QTest::qWaitForWindowActive(form->widget()));

    const auto r = risposte().constFind(nome);
    QVERIFY2(r != risposte().cend(), qPrintable(cosa + ": no answers in the table"));
    const int primo = static_cast<int>(recordedSounds(*m_app).played.size());
    r->sbagliata(*form);
    r->giusta(*form);
    QCOMPARE(m_app->stato.NumeroEsatti, 1);
    QCOMPARE(m_app->stato.NumeroErrati, 1);
    QVERIFY2(controllo(*form, "ComandoIconaSi")->isVisible(), qPrintable(cosa));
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
        QVERIFY2(uditi.isEmpty(), qPrintable(cosa));
    } else if (suoni) {
        QVERIFY2(!uditi.isEmpty() && uditi.first() == "suoni/no", qPrintable(cosa));
        for (const QString &s : uditi.mid(1))
            QVERIFY2(s.startsWith("suoni/si"), qPrintable(cosa));
    } else {
        QVERIFY2(uditi.isEmpty(), qPrintable(cosa + ": " + uditi.join(' ')));
    }

    m_ambiente->msgBoxAnswer = vb::vbYes;
    qobject_cast<QAction *>(form->widget()->control("mnuEsci"))->trigger();
    QVERIFY2(!form->isLoaded(), qPrintable(cosa));
    QCOMPARE(m_app->stato.NumeroEsatti, 0);
    QCOMPARE(m_app->stato.NumeroErrati, 0);
    QVERIFY(QTest::qWaitForWindowActive(menu().widget()));
}

QTEST_MAIN(TestProgrammaIntero)
#include "tst_programmaintero.moc"
