/*
 * Drives the program's name window and exercise window through a fixture, one fresh start per
 * slot, using QTest clicks and keys, then checks the status panels, which controls are visible,
 * where the focus is and the exercise's counts. Most slots start with avvia() or pronto() and call
 * coerente() after each change to the exercise. The data-driven slots take their rows from the
 * matching _data functions. Sounds, messages and the folders that dialogs open in are read back
 * from recordings rather than from the screen.
 */
#include "gapfill/tests/finestrelacunetto.h"

#include <QDir>
#include <QFile>

using namespace lacunetto;

// The name window, and answering in the exercise window: buttons, typing, the separator, the
// keys that move between holes.
class TestFinestreLacunetto : public FinestreLacunetto
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the text typed in the name box, how the start is confirmed, and what panel 3
    // must show afterwards.
    void nome_data()
    {
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<QString>("come");
        QTest::addColumn<QString>("pannello");
        // Blanks around the name are trimmed, so "  Anna  " shows as "Anna".
        QTest::newRow("blanks around, Enter") << "  Anna  "
                                              << "invio"
                                              << "Anna";
        // A name of blanks only counts as no name at all, like the empty one below.
        QTest::newRow("blanks only, click") << "   "
                                            << "clic"
                                            << "Nome non inserito";
        QTest::newRow("empty, Enter") << ""
                                      << "invio"
                                      << "Nome non inserito";
        QTest::newRow("Space on the button") << "Luca"
                                             << "spazio"
                                             << "Luca";
        QTest::newRow("Enter on the button") << "Sara "
                                             << "invio bottone"
                                             << "Sara";
    }
    void nome()
    {
        QFETCH(QString, scritto);
        QFETCH(QString, come);
        QFETCH(QString, pannello);
        QVERIFY(a->avvia());
        FormWidget *w = a->avvio().widget();
        auto *casella = qobject_cast<QLineEdit *>(w->control(QStringLiteral("Text1")));
        // The name box must already have the focus at start, because keyClicks below goes straight
        // to it without setting the focus.
        QCOMPARE(QApplication::focusWidget(), casella);
        QTest::keyClicks(casella, scritto);
        auto *avvio = qobject_cast<QPushButton *>(w->control(QStringLiteral("BottoneAvvio")));
        if (come == QLatin1String("invio")) {
            QTest::keyClick(casella, Qt::Key_Return);
        } else if (come == QLatin1String("clic")) {
            QTest::mouseClick(avvio, Qt::LeftButton);
        } else {
            // For the Space and button-Enter rows the focus moves to the button first, so the key
            // reaches the button and not the name box's own Return handling.
            avvio->setFocus();
            QTest::keyClick(avvio,
                            come == QLatin1String("spazio") ? Qt::Key_Space : Qt::Key_Return);
        }
        // Pending events are flushed so the name window has closed and the exercise window has
        // come up before anything is checked.
        windowtesting::flushEvents();
        QVERIFY(!a->avvio().isLoaded());
        QVERIFY(a->finestra().isActive());
        QVERIFY(QTest::qWaitForWindowExposed(a->finestra().widget(), RealProgram::kPatienceMs));
        // With the language file present, the panels carry labels; senzaLingua checks the bare
        // counts shown without it.
        QCOMPARE(a->pannello(3), pannello);
        QCOMPARE(a->pannello(1), QStringLiteral("Esatti: 0"));
        QCOMPARE(a->pannello(2), QStringLiteral("Errati: 0"));
        // Nothing to answer yet: no button, no answer box, no "Leggi testo".
        for (int k = 0; k < kBottoniParola; ++k)
            QVERIFY(!a->bottone(k)->isVisible());
        QVERIFY(!a->inserisci()->isVisible());
        QVERIFY(!a->voce(QStringLiteral("mnutesto"))->isVisible());
        QVERIFY(a->voce(QStringLiteral("mnuNormale"))->isChecked());
        QVERIFY(a->voce(QStringLiteral("mnuBottoni"))->isChecked());
        QVERIFY(a->voce(QStringLiteral("suonisi"))->isChecked());
    }

    // Without a language the windows keep their design texts and the panels show bare counts;
    // the background is the drawn entry of the colour table.
    void senzaLingua()
    {
        // Removing the language settings before the start makes the program run without a
        // language; QVERIFY also checks that the file was there.
        QVERIFY(
            QFile::remove(paths::join(a->env.programFolder(), QStringLiteral("LangSetting.ini"))));
        QVERIFY(a->avvia());
        FormWidget *w = a->avvio().widget();
        QCOMPARE(vbctl::caption(w->control(QStringLiteral("Label2"), 0)),
                 QStringLiteral("Lacunetto"));
        QCOMPARE(vbctl::caption(w->control(QStringLiteral("Nome"))), QStringLiteral("Nome"));
        QCOMPARE(vbctl::caption(w->control(QStringLiteral("BottoneAvvio"))),
                 QStringLiteral("Avvio"));
        // 0.1 draws entry 2 of 18.
        QCOMPARE(vbctl::backColor(w), 0x8080FFLL);
        const QImage quadro = w->grab().toImage();
        // The stored colour keeps red in its low byte, so 0x8080FF paints as (255, 128, 128),
        // sampled here near the bottom-left corner.
        QCOMPARE(quadro.pixelColor(3, quadro.height() - 3), QColor(0xFF, 0x80, 0x80));
        // The name window covers the whole screen.
        QCOMPARE(w->geometry(), w->screen()->geometry());
        // With an empty name, panel 3 stays empty as well.
        a->entra(QString());
        QCOMPARE(a->pannello(1), QStringLiteral("0"));
        QCOMPARE(a->pannello(2), QStringLiteral("0"));
        QCOMPARE(a->pannello(3), QString());
        QCOMPARE(vbctl::backColor(a->finestra().widget()), 0x8080FFLL);
    }

    // A start text named with "S=" is prepared at the first activation, in buttons mode; one
    // that does not exist, or is a folder, is ignored.
    void testoDiAvvio_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("titolo");
        QTest::newRow("exists") << "Il gatto Micio"
                                << "Il gatto Micio";
        QTest::newRow("missing") << "Nessuno"
                                 << "";
        QTest::newRow("a folder") << "Cartella"
                                  << "";
    }
    void testoDiAvvio()
    {
        QFETCH(QString, nome);
        QFETCH(QString, titolo);
        // Only the folder row makes something on disk; the missing row names a file that is never
        // written.
        if (nome == QLatin1String("Cartella"))
            QVERIFY(QDir().mkpath(a->testo(nome)));
        QVERIFY(a->avvia({QStringLiteral("S=") + a->testo(nome)}));
        a->entra();
        // An empty title means nothing was prepared, so no word button and no "Leggi testo" item
        // may be visible.
        QCOMPARE(vbctl::caption(a->ctl(QStringLiteral("Label1"))), titolo);
        QCOMPARE(a->bottone(0)->isVisible(), !titolo.isEmpty());
        QCOMPARE(a->voce(QStringLiteral("mnutesto"))->isVisible(), !titolo.isEmpty());
        coerente();
    }

    // Buttons answer a click, Space and Enter; right answers fill and sound, wrong ones count
    // and leave the hole open.
    void bottoni()
    {
        pronto();
        QCOMPARE(vbctl::caption(a->ctl(QStringLiteral("Label1"))),
                 QStringLiteral("Il gatto Micio"));
        for (int k = 0; k < kBottoniParola; ++k)
            QCOMPARE(a->bottone(k)->isVisible(), k < a->esercizio().HoleCount());
        QVERIFY(a->testo1()->text().contains(QStringLiteral(">__________<")));
        // The current hole is drawn as >__________< and is selected in Text1.
        QCOMPARE(a->testo1()->selText(), QStringLiteral(">__________<"));
        coerente();

        const QString prima = a->parolaCorrente();
        QTest::mouseClick(a->bottoneGiusto(), Qt::LeftButton);
        QCOMPARE(a->esercizio().RightCount(), 1);
        QCOMPARE(a->pannello(1), QStringLiteral("Esatti: 1"));
        QVERIFY(a->testo1()->text().contains(prima));
        QVERIFY(recordedSounds(*a->app).played.last().contains(QStringLiteral("suoni/si")));
        coerente();

        // Space and Enter on a right button each count as one right answer, taking RightCount from
        // 1 to 3; each button used becomes disabled.
        QPushButton *spazio = a->bottoneGiusto();
        spazio->setFocus();
        QTest::keyClick(spazio, Qt::Key_Space);
        QPushButton *invio = a->bottoneGiusto();
        invio->setFocus();
        QTest::keyClick(invio, Qt::Key_Return);
        QCOMPARE(a->esercizio().RightCount(), 3);
        QVERIFY(!spazio->isEnabled());
        QVERIFY(!invio->isEnabled());

        const int corrente = a->esercizio().CurrentHole();
        // A wrong answer counts and plays the "no" sound but leaves the current hole where it was.
        QTest::mouseClick(a->bottoneSbagliato(), Qt::LeftButton);
        QCOMPARE(a->esercizio().WrongCount(), 1);
        QCOMPARE(a->pannello(2), QStringLiteral("Errati: 1"));
        QCOMPARE(a->esercizio().CurrentHole(), corrente);
        QVERIFY(recordedSounds(*a->app).played.last().endsWith(QStringLiteral("suoni/no.wav")));
        coerente();

        // Every word placed: nothing is marked and nothing answers.
        while (QPushButton *b = a->bottoneGiusto())
            QTest::mouseClick(b, Qt::LeftButton);
        // The default text has nine holes; once all are filled, no underscore remains in Text1.
        QCOMPARE(a->esercizio().FilledCount(), 9);
        QVERIFY(!a->testo1()->text().contains(u'_'));
        coerente();

        // The next dialog opens in the chosen file's folder.
        a->apri(QStringLiteral("La primavera"));
        // Two dialog folders are recorded at this point; canonical paths are compared so that
        // links or relative parts in the path do not matter.
        QCOMPARE(a->cartelleDialogo.size(), 2);
        QCOMPARE(QDir(a->cartelleDialogo.at(1)).canonicalPath(),
                 QDir(paths::join(a->env.programFolder(), QStringLiteral("testilacunetto")))
                     .canonicalPath());
    }

    // Typing with the list: a word not in the list is refused with a message; without the list
    // a wrong word counts. Sounds off play nothing.
    void scrittura()
    {
        pronto();
        // Switching to typing unchecks buttons mode, shows the answer box and gives it the focus.
        a->voce(QStringLiteral("mnuModtesto"))->trigger();
        QVERIFY(a->voce(QStringLiteral("mnuModtesto"))->isChecked());
        QVERIFY(!a->voce(QStringLiteral("mnuBottoni"))->isChecked());
        QVERIFY(a->inserisci()->isVisible());
        QCOMPARE(QApplication::focusWidget(), a->inserisci());
        QVERIFY(a->testo1()->text().contains(QStringLiteral("   -   ")));
        coerente();

        // A word that is not in the list raises a single message with style 16 and the program's
        // title.
        a->scrivi(QStringLiteral("zebra"));
        QCOMPARE(a->env.messages.size(), 1);
        QCOMPARE(a->env.messages.at(0).style, 16);
        QCOMPARE(a->env.messages.at(0).title, QStringLiteral("Lacunetto"));
        QVERIFY(a->env.messages.at(0).prompt.startsWith(
            QStringLiteral("Questa parola non è nella lista.")));

        const QString parola = a->parolaCorrente();
        a->scrivi(parola);
        QCOMPARE(a->esercizio().RightCount(), 1);
        // A word that has been placed is taken out of the list.
        QVERIFY(!a->esercizio().WordList().contains(parola));
        coerente();

        a->voce(QStringLiteral("suonino"))->trigger();
        QVERIFY(a->voce(QStringLiteral("suonino"))->isChecked());
        QVERIFY(!a->voce(QStringLiteral("suonisi"))->isChecked());
        // The number of sounds played so far is kept, so that the later comparison proves that
        // nothing played while sounds were off.
        const qsizetype suoni = recordedSounds(*a->app).played.size();
        a->voce(QStringLiteral("mnunolista"))->trigger();
        QVERIFY(!a->testo1()->text().contains(QStringLiteral("   -   ")));
        // Without the list, the same word gives no new message; it counts as wrong and stays in
        // the answer box.
        a->scrivi(QStringLiteral("zebra"));
        QCOMPARE(a->env.messages.size(), 1);
        QCOMPARE(a->esercizio().WrongCount(), 1);
        QCOMPARE(a->pannello(2), QStringLiteral("Errati: 1"));
        QCOMPARE(a->inserisci()->text(), QStringLiteral("zebra"));
        a->scrivi(a->parolaCorrente());
        QCOMPARE(a->esercizio().RightCount(), 2);
        QCOMPARE(recordedSounds(*a->app).played.size(), suoni);
        coerente();
    }

    // Buttons before the separator, the answer box after it, and back.
    void separatore()
    {
        // The first five holes of this text come before the separator, so five buttons are shown
        // and there is no answer box.
        pronto(QStringLiteral("La primavera"));
        for (int k = 0; k < kBottoniParola; ++k)
            QCOMPARE(a->bottone(k)->isVisible(), k < 5);
        QVERIFY(!a->inserisci()->isVisible());
        QCOMPARE(QApplication::focusWidget(), a->pulsante(QStringLiteral("ARight")));
        // Five Ctrl+D presses go from hole 0 to hole 5, past the separator, where the answer box
        // takes over and the buttons hide.
        for (int i = 0; i < 5; ++i)
            premi(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(a->esercizio().CurrentHole(), 5);
        QVERIFY(a->inserisci()->isVisible());
        QVERIFY(!a->bottone(0)->isVisible());
        QCOMPARE(QApplication::focusWidget(), a->inserisci());
        coerente();
        // A single Ctrl+A goes back to hole 4, before the separator, and brings the buttons back.
        premi(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(a->esercizio().CurrentHole(), 4);
        QVERIFY(!a->inserisci()->isVisible());
        QVERIFY(a->bottone(0)->isVisible());
        coerente();
        // The arrows move too.
        QTest::mouseClick(a->pulsante(QStringLiteral("ARight")), Qt::LeftButton);
        QCOMPARE(a->esercizio().CurrentHole(), 5);
        QTest::mouseClick(a->pulsante(QStringLiteral("ALeft")), Qt::LeftButton);
        QCOMPARE(a->esercizio().CurrentHole(), 4);
    }

    // Ctrl+A/S/D/F move in Text1, in the answer box and on the buttons; Qt's own meanings
    // (select all, delete) never win, and nothing edits Text1.
    void tasti_data()
    {
        QTest::addColumn<QString>("dove");
        QTest::addColumn<int>("tasto");
        QTest::addColumn<int>("spostamento");
        QTest::newRow("Text1 Ctrl+D") << "Text1" << int(Qt::Key_D) << 1;
        QTest::newRow("Text1 Ctrl+S") << "Text1" << int(Qt::Key_S) << -1;
        QTest::newRow("answer box Ctrl+A") << "Inserisci" << int(Qt::Key_A) << -1;
        QTest::newRow("answer box Ctrl+D") << "Inserisci" << int(Qt::Key_D) << 1;
        QTest::newRow("answer box Ctrl+F") << "Inserisci" << int(Qt::Key_F) << 1;
        QTest::newRow("button Ctrl+F") << "Command1" << int(Qt::Key_F) << 1;
        QTest::newRow("button Ctrl+A") << "Command1" << int(Qt::Key_A) << -1;
        QTest::newRow("Ricomincia Ctrl+D") << "Ricomincia" << int(Qt::Key_D) << 1;
    }
    void tasti()
    {
        QFETCH(QString, dove);
        QFETCH(int, tasto);
        QFETCH(int, spostamento);
        pronto();
        if (dove == QLatin1String("Inserisci"))
            a->voce(QStringLiteral("mnunolista"))->trigger();
        if (dove == QLatin1String("Ricomincia"))
            a->voce(QStringLiteral("mnuVerifica"))->trigger();
        // Command1 is indexed, so index 0 picks its first button; -1 is passed for the controls
        // that have no index.
        QWidget *w =
            qobject_cast<QWidget *>(a->ctl(dove, dove == QLatin1String("Command1") ? 0 : -1));
        // Text is typed into the answer box so that Qt's own Ctrl shortcuts, such as select all or
        // delete, would have something to act on.
        QTest::keyClicks(a->inserisci(), QStringLiteral("abc"));
        const int corrente = a->esercizio().CurrentHole();
        QTest::keyClick(w, Qt::Key(tasto), Qt::ControlModifier);
        // Moves wrap around the nine holes: from hole 0, Ctrl+S gives (0 - 1 + 9) % 9 = 8.
        QCOMPARE(a->esercizio().CurrentHole(), (corrente + spostamento + 9) % 9);
        coerente();
    }
};

// QTEST_MAIN is used rather than the guiless variant because these tests show and grab real
// widgets.
QTEST_MAIN(TestFinestreLacunetto)
#include "tst_finestre.moc"
