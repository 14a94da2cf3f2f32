/*
 * Checks the worksheet window, printing, the about window and the language switch, each on a fresh
 * AmbienteLacunetto built in init. The program's printer factory is replaced by one that hands out
 * StampanteRegistrata recorders writing into the test's lavori list. A job is an inizia, one riga
 * call per line, and then fine. The factory reads stampantePresente each time it is called, so a
 * test can clear the flag after setup and before printing to act as a machine with no printer. The
 * other tests read back window texts, ini settings and language file keys.
 */
#include "gapfill/core/scheda.h"
#include "gapfill/tests/ambientelacunetto.h"
#include "gapfill/ui/forminfo.h"
#include "gapfill/ui/formstampa.h"

#include "fonts.h"
#include "inifile.h"

#include <QFile>
#include <QSettings>
#include <QTimer>

#include <functional>

using namespace lacunetto;

namespace {

// What a print job received.
struct Lavoro
{
    // Job title passed to inizia.
    QString titolo;
    // Font given at job start; the tests compare its family and point size.
    QFont font;
    // Lines in arrival order, one per riga call.
    QStringList righe;
    // Set by fine; false means the job was never closed.
    bool finito = false;
};

// Records each job into a list the test owns. With no printer present, inizia refuses and records
// nothing.
class StampanteRegistrata final : public StampanteTesto
{
public:
    // Keeps a reference to the test's list, which must outlive the recorder.
    StampanteRegistrata(QList<Lavoro> &lavori, bool presente)
        : m_lavori(lavori), m_presente(presente)
    {
    }
    bool inizia(const QString &titolo, const QFont &font) override
    {
        // No printer: false, and no job entry is made.
        if (!m_presente)
            return false;
        // A new job starts with no lines and is not yet finished.
        m_lavori.append({titolo, font, {}, false});
        return true;
    }
    // riga and fine act on the last job, so they must follow a successful inizia; on an empty
    // list, last() is invalid.
    void riga(const QString &testo) override { m_lavori.last().righe.append(testo); }
    void fine() override { m_lavori.last().finito = true; }

private:
    QList<Lavoro> &m_lavori;
    bool m_presente;
};

} // namespace

// The worksheet, printing, the about window and the language switch of the real program.
class TestStampaLacunetto : public QObject
{
    Q_OBJECT

private:
    // Rebuilt in init and destroyed in cleanup, so no state passes from one test to the next.
    std::unique_ptr<AmbienteLacunetto> a;
    QList<Lavoro> lavori;
    // Reset to true in init; a test clears it to make the next recorder refuse.
    bool stampantePresente = true;

    FormStampa &scheda() { return a->app->window<FormStampa>(); }
    // Looks the sheet's text box up on each call, so it always reflects the current form.
    MultiLineTextBox *foglio()
    {
        return qobject_cast<MultiLineTextBox *>(
            scheda().widget()->control(QStringLiteral("txtCD")));
    }
    QPushButton *bottoneScheda(const char *nome)
    {
        return qobject_cast<QPushButton *>(scheda().widget()->control(QString::fromLatin1(nome)));
    }
    // Must run after init: starts the program, enters the name and opens a text, "Il gatto Micio"
    // by default.
    void pronto(const QString &testo = QStringLiteral("Il gatto Micio"))
    {
        QVERIFY(a->avvia());
        a->entra();
        a->apri(testo);
    }

private Q_SLOTS:
    void initTestCase() { installFontSubstitutions(); }
    void init()
    {
        a = std::make_unique<AmbienteLacunetto>();
        lavori.clear();
        stampantePresente = true;
        // A new recorder per print, reading stampantePresente at that moment, so later changes to
        // the flag take effect.
        a->app->stampante = [this] {
            return std::make_unique<StampanteRegistrata>(lavori, stampantePresente);
        };
    }
    void cleanup() { a.reset(); }

    // In list mode the sheet takes the list out of the text and shows it at the end; leaving
    // it puts the list back, marks the hole, and the mode stays.
    void schedaInListaEUscita()
    {
        pronto();
        a->voce(QStringLiteral("mnuModtesto"))->trigger();
        // Fills the current hole before the sheet opens, so the sheet has a filled hole to mark.
        a->scrivi(a->parolaCorrente());
        const QString esercizio = a->testo1()->text();
        a->voce(QStringLiteral("mnuStampa"))->trigger();
        QVERIFY(scheda().isActive());
        QVERIFY(QTest::qWaitForWindowExposed(scheda().widget(), RealProgram::kPatienceMs));
        // While the sheet is open, the main text holds neither this separator nor '>'.
        QVERIFY(!a->testo1()->text().contains(QStringLiteral("   -   ")));
        QVERIFY(!a->testo1()->text().contains(u'>'));
        const QString foglioMostrato = foglio()->text();
        // The sheet starts with CRLF, the title, a blank line and then the text.
        QVERIFY(foglioMostrato.startsWith(QStringLiteral("\r\nIl gatto Micio\r\n\r\nMicio è un ")));
        // The word list comes last.
        QVERIFY(foglioMostrato.endsWith(a->esercizio().WordList()));
        QVERIFY(!foglioMostrato.contains(QStringLiteral("Anna")));
        QCOMPARE(foglio()->font().family(), QStringLiteral("arial"));
        QCOMPARE(QApplication::focusWidget(), bottoneScheda("BottoneEsci"));
        // The teacher may edit a practice sheet.
        QVERIFY(!foglio()->isReadOnly());
        foglio()->setFocus();
        QCOMPARE(QApplication::focusWidget(), foglio());

        // Space on Esci hides the sheet but keeps it loaded; the main text must come back exactly
        // as it was.
        QTest::keyClick(bottoneScheda("BottoneEsci"), Qt::Key_Space);
        QVERIFY(!scheda().widget()->isVisible());
        QVERIFY(scheda().isLoaded());
        QVERIFY(a->finestra().isActive());
        QCOMPARE(a->testo1()->text(), esercizio);
        QVERIFY(a->voce(QStringLiteral("mnuModtesto"))->isChecked());
        QVERIFY(QTest::qWaitForWindowActive(a->finestra().widget(), RealProgram::kPatienceMs));
        QCOMPARE(QApplication::focusWidget(), a->inserisci());
        // Opened again: a fresh sheet.
        a->voce(QStringLiteral("mnuStampa"))->trigger();
        // A second open builds the same sheet again from the exercise.
        QCOMPARE(foglio()->text(), foglioMostrato);
    }

    // Test mode: name and time but no score until "Stampa", which builds the final sheet
    // with marks and prints it wrapped, in the text font.
    void verificaStampata()
    {
        pronto();
        // The second spent before the test begins is not counted: 65 s later the sheet shows
        // 00:01:05, and 2 s more at Stampa gives 00:01:07.
        a->millisecondi += 1000;
        // Two wrong answers, hence "7 su 9" and two "****" marks, on "cane" and "blu".
        a->verificaConDueErrori();
        a->millisecondi += 65'000;
        a->voce(QStringLiteral("mnuStampa"))->trigger();
        const QString prima = foglio()->text();
        QVERIFY(prima.startsWith(
            QStringLiteral("\r\nAnna\r\n\r\nTempo: 00:01:05\r\n\r\nIl gatto Micio")));
        QVERIFY(!prima.contains(QStringLiteral("****")));
        QVERIFY(!prima.contains(QStringLiteral("Risposte")));
        QVERIFY(QTest::qWaitForWindowActive(scheda().widget(), RealProgram::kPatienceMs));
        // A test sheet cannot be edited: the focus goes on to "Stampa".
        foglio()->setFocus();
        QCOMPARE(QApplication::focusWidget(), bottoneScheda("btnCD"));

        a->millisecondi += 2'000;
        QTest::mouseClick(bottoneScheda("btnCD"), Qt::LeftButton);
        const QString finale = foglio()->text();
        QVERIFY(finale.contains(QStringLiteral("Tempo: 00:01:07   Risposte esatte: 7 su 9\r\n")));
        QVERIFY(finale.contains(QStringLiteral("****cane")));
        QVERIFY(finale.contains(QStringLiteral("****blu")));
        QCOMPARE(finale.count(QStringLiteral("****")), 2);
        QCOMPARE(lavori.size(), 1);
        const Lavoro &l = lavori.at(0);
        QCOMPARE(l.titolo, QStringLiteral("Lacunetto"));
        QCOMPARE(l.font.family(), QStringLiteral("arial"));
        QCOMPARE(l.font.pointSize(), 12);
        QVERIFY(l.finito);
        // Lines joined with CRLF plus a trailing CRLF must equal WrapText(finale, 78), so each
        // printed line is one wrapped line.
        QCOMPARE(l.righe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
                 WrapText(finale, 78));
        QVERIFY(l.righe.contains(QStringLiteral("Anna")));
        // No printed line is longer than 79 characters.
        for (const QString &r : l.righe)
            QVERIFY(r.size() <= 79);
    }

    // No printer: nothing printed, nothing said, the sheet stays.
    void senzaStampante()
    {
        pronto();
        // Cleared after pronto and before the factory is next called at print time.
        stampantePresente = false;
        a->voce(QStringLiteral("mnuStampa"))->trigger();
        const QString testo = foglio()->text();
        QTest::mouseClick(bottoneScheda("btnCD"), Qt::LeftButton);
        QVERIFY(lavori.isEmpty());
        // No message box was recorded by the environment.
        QVERIFY(a->env.messages.isEmpty());
        QCOMPARE(foglio()->text(), testo);
    }

    // The about window, with and without a language: credits, an empty second label, three
    // lines of ours and the translator's credits of the language.
    void informazioni_data()
    {
        QTest::addColumn<QString>("lingua");
        QTest::addColumn<QString>("traduttori");
        QTest::addColumn<QString>("chiudi");
        // Rows: no settings file, Italian and English. Only English has translator credits and a
        // different close label.
        QTest::newRow("no language") << ""
                                     << ""
                                     << "Chiudi";
        QTest::newRow("Italiano") << "Italiano"
                                  << ""
                                  << "Chiudi";
        QTest::newRow("English") << "English"
                                 << "English translation:\r\nthe Tralvi team\r\n"
                                 << "Close";
    }
    void informazioni()
    {
        QFETCH(QString, lingua);
        QFETCH(QString, traduttori);
        QFETCH(QString, chiudi);
        const QString impostazione =
            paths::join(a->env.programFolder(), QStringLiteral("LangSetting.ini"));
        // With no language the settings file is deleted, and it must have existed for QVERIFY to
        // pass.
        if (lingua.isEmpty())
            QVERIFY(QFile::remove(impostazione));
        else
            WriteIni(impostazione, QStringLiteral("Language"), QStringLiteral("CurrentLanguage"),
                     lingua);
        QVERIFY(a->avvia());
        a->entra();
        FormInfo &info = a->app->window<FormInfo>();
        QStringList visto, tagliati;
        // Stays -1 if the callback never reads the colour.
        long long sfondo = -1;
        // Translating lets pending events run: look once the window is up and active.
        std::function<void()> guarda = [&] {
            if (!info.isActive()) {
                QTimer::singleShot(0, this, guarda);
                return;
            }
            FormWidget *w = info.widget();
            for (const char *n : {"Label1", "Label2", "Label3", "Label4", "Command1"})
                visto << vbctl::caption(w->control(QString::fromLatin1(n)));
            visto << w->windowTitle();
            windowtesting::saveScreenshot(
                w, QStringLiteral("lacunetto-info-") +
                       (lingua.isEmpty() ? QStringLiteral("nessuna") : lingua));
            tagliati = windowtesting::cutTexts(w);
            sfondo = vbctl::backColor(w);
            // Space on "Chiudi", which has the focus.
            auto *chiudi = qobject_cast<QWidget *>(w->control(QStringLiteral("Command1")));
            visto << (w->focusWidget() == chiudi ? QStringLiteral("fuoco") : QString());
            // Space closes the window, letting the menu trigger return.
            QTest::keyClick(chiudi, Qt::Key_Space);
        };
        QTimer::singleShot(0, this, guarda);
        a->voce(QStringLiteral("mnuabout"))->trigger();
        QVERIFY(!info.isLoaded());
        QVERIFY(a->finestra().isActive());
        QCOMPARE(visto.size(), 7);
        QCOMPARE(tagliati, QStringList());
        // The colour is compared as a long long constant.
        QCOMPARE(sfondo, 0xC0FFFFLL);
        QVERIFY2(visto.at(0).startsWith(QStringLiteral("Software di\r\n")),
                 qPrintable(visto.join(u'|')));
        QCOMPARE(visto.at(1), QString());
        // Two CRLFs, so three lines.
        QCOMPARE(visto.at(2).count(QStringLiteral("\r\n")), 2);
        QCOMPARE(visto.at(3), traduttori);
        QCOMPARE(visto.at(4), chiudi);
        QCOMPARE(visto.at(5), QString());
        QCOMPARE(visto.at(6), QStringLiteral("fuoco"));
    }

    // Switching the language translates every loaded window, the hidden worksheet too, and
    // is remembered; the same language chosen again is written again.
    void cambioLingua()
    {
        pronto();
        a->voce(QStringLiteral("mnuStampa"))->trigger();
        QTest::mouseClick(bottoneScheda("BottoneEsci"), Qt::LeftButton);
        const QList<QObject *> voci =
            a->finestra().widget()->members(QStringLiteral("mnuLanguage"));
        // The first entry reads "English", and the second starts checked.
        QCOMPARE(voci.size(), 2);
        QCOMPARE(vbctl::caption(voci.at(0)), QStringLiteral("English"));
        QVERIFY(vbctl::checked(voci.at(1)));
        qobject_cast<QAction *>(voci.at(0))->trigger();
        QVERIFY(vbctl::checked(voci.at(0)));
        QVERIFY(!vbctl::checked(voci.at(1)));
        // Texts change at once, including the hidden worksheet's btnCD.
        QCOMPARE(a->voce(QStringLiteral("mnuEsci"))->text(), QStringLiteral("Exit"));
        QCOMPARE(a->pulsante(QStringLiteral("Ricomincia"))->text(), QStringLiteral("Start again"));
        QCOMPARE(bottoneScheda("btnCD")->text(), QStringLiteral("Print"));
        const QString impostazione =
            paths::join(a->env.programFolder(), QStringLiteral("LangSetting.ini"));
        // The choice is stored in LangSetting.ini.
        QCOMPARE(
            ReadIni(impostazione, QStringLiteral("Language"), QStringLiteral("CurrentLanguage")),
            QStringLiteral("English"));
        // Texts set while running take the new language when next set.
        a->scrivi(QStringLiteral("zebra"));
        a->voce(QStringLiteral("MenuAzzera"))->trigger();
        // A text set at run time, such as the status panel after a reset, is set again in English.
        QCOMPARE(a->pannello(1), QStringLiteral("Right: 0"));

        QFile::remove(impostazione);
        // With the file removed, choosing the same language again must write it again.
        qobject_cast<QAction *>(voci.at(0))->trigger();
        QCOMPARE(
            ReadIni(impostazione, QStringLiteral("Language"), QStringLiteral("CurrentLanguage")),
            QStringLiteral("English"));

        // The next start speaks English from the name window on.
        a->app.reset();
        // The language in memory is cleared, so the new app takes its language only from the ini
        // file.
        setCurrentLanguage(QString());
        // A new app with a single scripted random value replaces the old one.
        a->app = a->env.makeApp<LacunettoApp>(std::make_unique<ScriptedRandom>(QList<float>{0.1f}));
        QVERIFY(a->avvia());
        QCOMPARE(vbctl::caption(a->avvio().widget()->control(QStringLiteral("Nome"))),
                 QStringLiteral("Name"));
        a->entra();
        QVERIFY(
            vbctl::checked(a->finestra().widget()->members(QStringLiteral("mnuLanguage")).at(0)));
        // Panel 3 shows the entered name.
        QCOMPARE(a->pannello(3), QStringLiteral("Anna"));
    }

    // Both language files hold the same keys, and every text a window shows from its design
    // has its key in them.
    void fileDiLingua()
    {
        // Reads every key of a language file as INI and sorts the list.
        const auto chiavi = [this](const QString &nome) {
            QSettings ini(paths::join(a->env.programFolder(), nome), QSettings::IniFormat);
            QStringList k = ini.allKeys();
            k.sort();
            return k;
        };
        const QStringList italiano = chiavi(QStringLiteral("Italiano.lng"));
        // English has exactly two more keys, and every Italian key must also be in English.
        QCOMPARE(chiavi(QStringLiteral("English.lng")).size(), italiano.size() + 2);
        for (const QString &k : italiano)
            QVERIFY2(chiavi(QStringLiteral("English.lng")).contains(k), qPrintable(k));

        pronto();
        a->voce(QStringLiteral("mnuStampa"))->trigger();
        // Texts the windows set themselves while running, not from the design.
        const QStringList proprie{"Label2(2)",  "Label1",         "MostraTempo",    "ALeft",
                                  "ARight",     "mnuLanguage(0)", "mnuLanguage(1)", "mnuline2",
                                  "mnulinea3N", "mnulinea1",      "Command1"};
        for (Form *f : {static_cast<Form *>(&a->finestra()), static_cast<Form *>(&scheda())}) {
            for (QObject *c : f->widget()->controls()) {
                if (!vbctl::hasCaption(c) || vbctl::caption(c).isEmpty() ||
                    proprie.contains(c->objectName()) || proprie.contains(vbctl::name(c)))
                    continue;
                // The key is form name, '/', control name and ".Caption"; for example, control
                // Label3 on form F gives "F/Label3.Caption".
                const QString chiave =
                    f->widget()->formName() + u'/' + c->objectName() + QStringLiteral(".Caption");
                QVERIFY2(italiano.contains(chiave), qPrintable(chiave));
            }
        }
    }
};

QTEST_MAIN(TestStampaLacunetto)
#include "tst_stampa.moc"
