/*
 * Drives the real program through AmbienteLacunetto and photographs each window state: the name
 * window, the main window in its modes, the worksheet and the about window in both languages, and
 * Qt's own open dialog. Every state goes through controlla, which waits for the window, flushes
 * events, saves a screenshot and then checks the window's geometry and text. dopoTestoCompleto
 * starts from scripted random values and checks where the focus lands. dialogoApri queues a timer
 * callback before it triggers the menu, because the dialog runs its own modal loop, and reads its
 * results back through captured variables.
 */
#include "gapfill/tests/ambientelacunetto.h"
#include "gapfill/ui/forminfo.h"
#include "gapfill/ui/formstampa.h"

#include "fonts.h"
#include "qttranslations.h"
#include "realprogram.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTimer>
#include <QTreeView>

using namespace lacunetto;

namespace {

// The cells and headers of the open dialog's list that cannot show their text whole, or lie
// beyond the list's right edge, as "column: text".
QStringList colonneTagliate(QFileDialog *d)
{
    // The dialog's detail view is looked up by object name, and everything below relies on it
    // being there.
    auto *vista = d->findChild<QTreeView *>(QStringLiteral("treeView"));
    QHeaderView *testata = vista->header();
    // Section positions are in viewport coordinates, so this width is the right edge that a
    // visible column must not pass.
    const int larghezza = vista->viewport()->width();
    QStringList out;
    // Hidden columns are not drawn, so they cannot be cut.
    for (int c = 0; c < testata->count(); ++c) {
        if (testata->isSectionHidden(c))
            continue;
        const int sinistra = testata->sectionViewportPosition(c);
        const int ampiezza = testata->sectionSize(c);
        const QString titolo = vista->model()->headerData(c, Qt::Horizontal).toString();
        // For example, a header at 300 with width 120 in a 400-wide viewport ends at 420 and is
        // reported. So is one whose size hint of 130 exceeds its width of 120.
        if (sinistra < 0 || sinistra + ampiezza > larghezza ||
            testata->sectionSizeHint(c) > ampiezza)
            out << QStringLiteral("%1: %2").arg(c).arg(titolo);
        // Each row under the root index, which is the folder shown, is checked cell by cell. A
        // cell counts as cut when the width it wants exceeds the rectangle it gets.
        for (int r = 0; r < vista->model()->rowCount(vista->rootIndex()); ++r) {
            const QModelIndex i = vista->model()->index(r, c, vista->rootIndex());
            if (vista->sizeHintForIndex(i).width() > vista->visualRect(i).width())
                out << QStringLiteral("%1: %2").arg(c).arg(i.data().toString());
        }
    }
    // Empty when every visible header and cell fits.
    return out;
}

} // namespace

// Both windows at the screen's size, in every mode, with the sample of the longest words:
// no text cut, no control outside the window.
class TestSchermateLacunetto : public QObject
{
    Q_OBJECT

private:
    // The window must already be shown. Events are flushed after exposure so that the screenshot
    // and the geometry checks see the settled layout.
    void controlla(FormWidget *w, const QString &nome)
    {
        QVERIFY(QTest::qWaitForWindowExposed(w, RealProgram::kPatienceMs));
        windowtesting::flushEvents();
        QVERIFY(windowtesting::saveScreenshot(w, nome));
        // The outer frame, not just the client area, must match the whole screen.
        QCOMPARE(w->frameGeometry(), w->screen()->geometry());
        const QStringList tagliati = windowtesting::cutTexts(w);
        // On failure the message names the state and lists the cut texts.
        QVERIFY2(tagliati.isEmpty(), qPrintable(nome + QStringLiteral(": ") + tagliati.join(u' ')));
        const QStringList fuori = windowtesting::controlsOutside(w);
        QVERIFY2(fuori.isEmpty(), qPrintable(nome + QStringLiteral(": ") + fuori.join(u' ')));
        // A word button on show always offers a word.
        for (QObject *b : w->members(QStringLiteral("Command1")))
            QVERIFY(!qobject_cast<QWidget *>(b)->isVisible() || !vbctl::caption(b).isEmpty());
    }

private Q_SLOTS:
    // Runs once before every test, so that all screenshots share the same substituted fonts.
    void initTestCase() { installFontSubstitutions(); }
    // Qt's own texts back in the program's first language after a test that changed it.
    void cleanup() { useQtTranslations(QString()); }

    void finestre()
    {
        AmbienteLacunetto a;
        QVERIFY(a.avvia());
        // The start window is checked before a name has been entered.
        controlla(a.avvio().widget(), QStringLiteral("lacunetto-nome"));
        a.entra(QStringLiteral("Margherita"));
        // After a name is entered the main window is checked with no text open.
        controlla(a.finestra().widget(), QStringLiteral("lacunetto-vuota"));
        a.apri(QStringLiteral("Parole lunghe"));
        controlla(a.finestra().widget(), QStringLiteral("lacunetto-pulsanti"));
        // Answers one hole before the mode switch, so the list view has a filled hole to show.
        QTest::mouseClick(a.bottoneGiusto(), Qt::LeftButton);
        a.voce(QStringLiteral("mnuModtesto"))->trigger();
        // The answer box must be visible in this mode before the layout check means anything.
        QVERIFY(a.inserisci()->isVisible());
        controlla(a.finestra().widget(), QStringLiteral("lacunetto-lista"));
        a.voce(QStringLiteral("mnunolista"))->trigger();
        controlla(a.finestra().widget(), QStringLiteral("lacunetto-senzalista"));
        a.voce(QStringLiteral("mnutesto"))->trigger();
        controlla(a.finestra().widget(), QStringLiteral("lacunetto-testocompleto"));
        a.voce(QStringLiteral("mnuBottoni"))->trigger();
        // Test mode is entered with buttons on; the "Ricomincia" button shows that the switch
        // happened.
        a.voce(QStringLiteral("mnuVerifica"))->trigger();
        QVERIFY(a.pulsante(QStringLiteral("Ricomincia"))->isVisible());
        controlla(a.finestra().widget(), QStringLiteral("lacunetto-verifica"));
        // The separator: buttons above it, the answer box below.
        a.apri(QStringLiteral("La primavera"));
        // Five Ctrl+D presses go to the ARight control; afterwards the answer box must still be
        // visible.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(a.pulsante(QStringLiteral("ARight")), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(a.inserisci()->isVisible());
        controlla(a.finestra().widget(), QStringLiteral("lacunetto-separatore"));

        // The worksheet and the about window, in both languages.
        FormStampa &scheda = a.app->window<FormStampa>();
        FormInfo &info = a.app->window<FormInfo>();
        // Opens the sheet, checks it and closes it with BottoneEsci, then shows, checks and
        // unloads the about window. The final flush lets the unload finish before the next step.
        const auto schedaEInfo = [&](const QString &lingua) {
            a.voce(QStringLiteral("mnuStampa"))->trigger();
            controlla(scheda.widget(), QStringLiteral("lacunetto-scheda-") + lingua);
            QTest::mouseClick(qobject_cast<QPushButton *>(
                                  scheda.widget()->control(QStringLiteral("BottoneEsci"))),
                              Qt::LeftButton);
            info.show();
            controlla(info.widget(), QStringLiteral("lacunetto-info-") + lingua);
            info.unload();
            windowtesting::flushEvents();
        };
        schedaEInfo(QStringLiteral("italiano"));
        // Triggers the first language entry; the screenshots after it carry the "inglese" names.
        qobject_cast<QAction *>(a.finestra().widget()->control(QStringLiteral("mnuLanguage"), 0))
            ->trigger();
        controlla(a.finestra().widget(), QStringLiteral("lacunetto-inglese"));
        schedaEInfo(QStringLiteral("inglese"));
    }

    // Back from the full text with the words shuffled again, in both languages: the focus on
    // the button that answered the first hole.
    void dopoTestoCompleto_data()
    {
        QTest::addColumn<bool>("inglese");
        // Each row runs the whole test once, with or without the language switch.
        QTest::newRow("italiano") << false;
        QTest::newRow("inglese") << true;
    }
    void dopoTestoCompleto()
    {
        QFETCH(bool, inglese);
        // Thirteen scripted random values, twelve zeros and then 0.99, which the later check that
        // the right word changes buttons depends on.
        AmbienteLacunetto a(QList<float>(12, 0.0f) << 0.99f);
        QVERIFY(a.avvia());
        a.entra();
        if (inglese)
            qobject_cast<QAction *>(a.ctl(QStringLiteral("mnuLanguage"), 0))->trigger();
        a.apri(QStringLiteral("Il gatto Micio"));
        QPushButton *giusto = a.bottoneGiusto();
        QTest::mouseClick(giusto, Qt::LeftButton);
        // Triggered twice: once into the full text and once back out, which reshuffles the words.
        a.voce(QStringLiteral("mnutesto"))->trigger();
        a.voce(QStringLiteral("mnutesto"))->trigger();
        // The reshuffle must have moved the right word to a different button, and the focus must
        // follow it.
        QVERIFY(a.bottoneGiusto() != giusto);
        QCOMPARE(QApplication::focusWidget(), a.bottoneGiusto());
        controlla(a.finestra().widget(), inglese ? QStringLiteral("lacunetto-dopotesto-inglese")
                                                 : QStringLiteral("lacunetto-dopotesto-italiano"));
    }

    // "Apri" shows the real dialog on the program's texts: at its first size every file's
    // name, size, type and date reads whole, in both languages.
    void dialogoApri_data()
    {
        QTest::addColumn<bool>("inglese");
        QTest::newRow("italiano") << false;
        QTest::newRow("inglese") << true;
    }
    void dialogoApri()
    {
        QFETCH(bool, inglese);
        AmbienteLacunetto a;
        QVERIFY(a.avvia());
        a.entra();
        // Qt's own dialog texts are switched to Italian; cleanup switches them back after the
        // test.
        useQtTranslations(QStringLiteral("Italiano"));
        if (inglese)
            qobject_cast<QAction *>(a.ctl(QStringLiteral("mnuLanguage"), 0))->trigger();
        // Counts the sample texts, so the dialog can be required to list every one.
        const QDir testi(paths::join(a.env.programFolder(), QStringLiteral("testilacunetto")));
        const auto file =
            static_cast<int>(testi.entryList({QStringLiteral("*.txt")}, QDir::Files).size());
        // More than five files, so the column check runs over a real list.
        QVERIFY(file > 5);
        // Sentinels: if the callback never runs, the row count, the message and the screen flag
        // all fail.
        int mostrati = -1;
        QStringList tagliate{QStringLiteral("the dialog did not open")};
        bool dentroSchermo = false;
        // Held in a std::function so the lambda can reschedule itself by name. It polls every 10
        // ms until the modal file dialog is the active modal widget.
        std::function<void()> quandoAperto = [&] {
            auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!d) {
                QTimer::singleShot(10, quandoAperto);
                return;
            }
            auto *vista = d->findChild<QTreeView *>(QStringLiteral("treeView"));
            (void)QTest::qWaitFor(
                [&] { return vista->model()->rowCount(vista->rootIndex()) == file; },
                RealProgram::kPatienceMs);
            windowtesting::flushEvents();
            mostrati = vista->model()->rowCount(vista->rootIndex());
            // The list settles once the folder has been read to the end.
            (void)QTest::qWaitFor([&] { return colonneTagliate(d).isEmpty(); },
                                  RealProgram::kPatienceMs);
            tagliate = colonneTagliate(d);
            dentroSchermo = d->screen()->availableGeometry().contains(d->frameGeometry());
            windowtesting::saveScreenshot(d, inglese ? QStringLiteral("lacunetto-apri-inglese")
                                                     : QStringLiteral("lacunetto-apri-italiano"));
            // Rejecting ends the dialog's modal loop, which lets the menu trigger return.
            d->reject();
        };
        // Queued before the trigger, because the trigger does not return until the dialog closes;
        // the zero timer runs inside the dialog's loop.
        QTimer::singleShot(0, quandoAperto);
        a.voce(QStringLiteral("mnuApri"))->trigger();
        QCOMPARE(mostrati, file);
        QVERIFY2(tagliate.isEmpty(), qPrintable(tagliate.join(QStringLiteral(" | "))));
        QVERIFY(dentroSchermo);
        // After a cancelled open, Label1 keeps an empty caption.
        QCOMPARE(vbctl::caption(a.ctl(QStringLiteral("Label1"))), QString());
    }
};

QTEST_MAIN(TestSchermateLacunetto)
#include "tst_schermate.moc"
