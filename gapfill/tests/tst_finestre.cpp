#include "gapfill/tests/ambientelacunetto.h"

#include "fonts.h"
#include "messagebox.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace lacunetto;

// The name window and the exercise window of the real program, driven by keys and clicks.
class TestFinestreLacunetto : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteLacunetto> a;

    void pronto(const QString &testo = QStringLiteral("Il gatto Micio"))
    {
        QVERIFY(a->avvia());
        a->entra();
        a->apri(testo);
    }
    // What the window shows is what the exercise holds.
    void coerente()
    {
        const VistaEsercizio &v = a->esercizio().vista();
        QCOMPARE(a->testo1()->text(), v.testo);
        QCOMPARE(a->testo1()->selStart(), v.selezioneInizio);
        QCOMPARE(a->testo1()->selLength(), v.selezioneLunghezza);
        QCOMPARE(vbctl::caption(a->ctl(QStringLiteral("Label1"))), v.titolo);
        for (int k = 0; k < kBottoniParola; ++k) {
            QCOMPARE(a->bottone(k)->text(), v.bottoni.at(k).caption);
            QCOMPARE(a->bottone(k)->isVisible(), v.bottoni.at(k).visible);
            QCOMPARE(a->bottone(k)->isEnabled(), v.bottoni.at(k).enabled);
        }
        QCOMPARE(a->inserisci()->isVisible(), v.inserisci.visible);
    }
    void premi(Qt::Key tasto, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QWidget *fuoco = QApplication::focusWidget();
        QVERIFY(fuoco);
        QTest::keyClick(fuoco, tasto, mod);
        windowtesting::flushEvents();
    }

private Q_SLOTS:
    void initTestCase() { installFontSubstitutions(); }
    void init() { a = std::make_unique<AmbienteLacunetto>(); }
    void cleanup() { a.reset(); }

    void nome_data()
    {
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<QString>("come");
        QTest::addColumn<QString>("pannello");
        QTest::newRow("blanks around, Enter") << "  Anna  "
                                              << "invio"
                                              << "Anna";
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
        QCOMPARE(QApplication::focusWidget(), casella);
        QTest::keyClicks(casella, scritto);
        auto *avvio = qobject_cast<QPushButton *>(w->control(QStringLiteral("BottoneAvvio")));
        if (come == QLatin1String("invio")) {
            QTest::keyClick(casella, Qt::Key_Return);
        } else if (come == QLatin1String("clic")) {
            QTest::mouseClick(avvio, Qt::LeftButton);
        } else {
            avvio->setFocus();
            QTest::keyClick(avvio,
                            come == QLatin1String("spazio") ? Qt::Key_Space : Qt::Key_Return);
        }
        windowtesting::flushEvents();
        QVERIFY(!a->avvio().isLoaded());
        QVERIFY(a->finestra().isActive());
        QVERIFY(QTest::qWaitForWindowExposed(a->finestra().widget(), RealProgram::kPatienceMs));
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
        QCOMPARE(quadro.pixelColor(3, quadro.height() - 3), QColor(0xFF, 0x80, 0x80));
        QCOMPARE(w->geometry(), w->screen()->geometry());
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
        if (nome == QLatin1String("Cartella"))
            QVERIFY(QDir().mkpath(a->testo(nome)));
        QVERIFY(a->avvia({QStringLiteral("S=") + a->testo(nome)}));
        a->entra();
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
        QCOMPARE(a->testo1()->selText(), QStringLiteral(">__________<"));
        coerente();

        const QString prima = a->parolaCorrente();
        QTest::mouseClick(a->bottoneGiusto(), Qt::LeftButton);
        QCOMPARE(a->esercizio().RightCount(), 1);
        QCOMPARE(a->pannello(1), QStringLiteral("Esatti: 1"));
        QVERIFY(a->testo1()->text().contains(prima));
        QVERIFY(recordedSounds(*a->app).played.last().contains(QStringLiteral("suoni/si")));
        coerente();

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
        QTest::mouseClick(a->bottoneSbagliato(), Qt::LeftButton);
        QCOMPARE(a->esercizio().WrongCount(), 1);
        QCOMPARE(a->pannello(2), QStringLiteral("Errati: 1"));
        QCOMPARE(a->esercizio().CurrentHole(), corrente);
        QVERIFY(recordedSounds(*a->app).played.last().endsWith(QStringLiteral("suoni/no.wav")));
        coerente();

        // Every word placed: nothing is marked and nothing answers.
        while (QPushButton *b = a->bottoneGiusto())
            QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(a->esercizio().FilledCount(), 9);
        QVERIFY(!a->testo1()->text().contains(u'_'));
        coerente();

        // The next dialog opens in the chosen file's folder.
        a->apri(QStringLiteral("La primavera"));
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
        a->voce(QStringLiteral("mnuModtesto"))->trigger();
        QVERIFY(a->voce(QStringLiteral("mnuModtesto"))->isChecked());
        QVERIFY(!a->voce(QStringLiteral("mnuBottoni"))->isChecked());
        QVERIFY(a->inserisci()->isVisible());
        QCOMPARE(QApplication::focusWidget(), a->inserisci());
        QVERIFY(a->testo1()->text().contains(QStringLiteral("   -   ")));
        coerente();

        a->scrivi(QStringLiteral("zebra"));
        QCOMPARE(a->env.messages.size(), 1);
        QCOMPARE(a->env.messages.at(0).style, 16);
        QCOMPARE(a->env.messages.at(0).title, QStringLiteral("Lacunetto"));
        QVERIFY(a->env.messages.at(0).prompt.startsWith(
            QStringLiteral("Questa parola non è nella lista.")));

        const QString parola = a->parolaCorrente();
        a->scrivi(parola);
        QCOMPARE(a->esercizio().RightCount(), 1);
        QVERIFY(!a->esercizio().WordList().contains(parola));
        coerente();

        a->voce(QStringLiteral("suonino"))->trigger();
        QVERIFY(a->voce(QStringLiteral("suonino"))->isChecked());
        QVERIFY(!a->voce(QStringLiteral("suonisi"))->isChecked());
        const qsizetype suoni = recordedSounds(*a->app).played.size();
        a->voce(QStringLiteral("mnunolista"))->trigger();
        QVERIFY(!a->testo1()->text().contains(QStringLiteral("   -   ")));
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
        pronto(QStringLiteral("La primavera"));
        for (int k = 0; k < kBottoniParola; ++k)
            QCOMPARE(a->bottone(k)->isVisible(), k < 5);
        QVERIFY(!a->inserisci()->isVisible());
        QCOMPARE(QApplication::focusWidget(), a->pulsante(QStringLiteral("ARight")));
        for (int i = 0; i < 5; ++i)
            premi(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(a->esercizio().CurrentHole(), 5);
        QVERIFY(a->inserisci()->isVisible());
        QVERIFY(!a->bottone(0)->isVisible());
        QCOMPARE(QApplication::focusWidget(), a->inserisci());
        coerente();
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
        QWidget *w =
            qobject_cast<QWidget *>(a->ctl(dove, dove == QLatin1String("Command1") ? 0 : -1));
        QTest::keyClicks(a->inserisci(), QStringLiteral("abc"));
        const int corrente = a->esercizio().CurrentHole();
        QTest::keyClick(w, Qt::Key(tasto), Qt::ControlModifier);
        QCOMPARE(a->esercizio().CurrentHole(), (corrente + spostamento + 9) % 9);
        coerente();
    }
    void testoMaiModificato()
    {
        pronto();
        const QString testo = a->testo1()->text();
        QApplication::clipboard()->setText(QStringLiteral("incollato"));
        for (auto [tasto, mod] : {std::pair{Qt::Key_X, Qt::NoModifier},
                                  {Qt::Key_Delete, Qt::NoModifier},
                                  {Qt::Key_Backspace, Qt::NoModifier},
                                  {Qt::Key_Return, Qt::NoModifier},
                                  {Qt::Key_V, Qt::ControlModifier},
                                  {Qt::Key_X, Qt::ControlModifier},
                                  {Qt::Key_Insert, Qt::ShiftModifier}})
            QTest::keyClick(a->testo1(), tasto, mod);
        QCOMPARE(a->testo1()->text(), testo);
        QCOMPARE(a->testo1()->contextMenuPolicy(), Qt::NoContextMenu);
        QVERIFY(!a->testo1()->viewport()->acceptDrops());
        // A click into the text hands the focus on to the input of the current hole.
        a->voce(QStringLiteral("mnunolista"))->trigger();
        a->pulsante(QStringLiteral("ALeft"))->setFocus();
        QTest::mouseClick(a->testo1()->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), a->inserisci());
        a->voce(QStringLiteral("mnuBottoni"))->trigger();
        QTest::mouseClick(a->testo1()->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), a->bottone(0));
    }

    // Test mode: counts hidden and silent, the clock running from the switch; Ricomincia zeroes
    // the counts but keeps the clock; back in practice the test's counts show.
    void verifica()
    {
        pronto();
        QObject *tempo = a->ctl(QStringLiteral("MostraTempo"));
        QObject *orologio = a->ctl(QStringLiteral("Timer1"));
        QVERIFY(!a->pulsante(QStringLiteral("Ricomincia"))->isVisible());
        QVERIFY(!qobject_cast<QWidget *>(tempo)->isVisible());
        QVERIFY(!windowtesting::tick(orologio));
        a->millisecondi += 500'000;
        a->voce(QStringLiteral("mnuVerifica"))->trigger();
        QVERIFY(a->voce(QStringLiteral("mnuVerifica"))->isChecked());
        QVERIFY(!a->voce(QStringLiteral("mnuNormale"))->isChecked());
        QCOMPARE(vbctl::caption(tempo), QStringLiteral("00:00:00"));
        QVERIFY(qobject_cast<QWidget *>(tempo)->isVisible());
        QVERIFY(a->pulsante(QStringLiteral("Ricomincia"))->isVisible());
        QCOMPARE(a->pannello(1), QStringLiteral("<nascosto>"));
        QCOMPARE(a->pannello(2), QStringLiteral("<nascosto>"));
        QCOMPARE(a->pannello(3), QStringLiteral("Anna"));
        QVERIFY(!a->voce(QStringLiteral("MenuAzzera"))->isVisible());
        QVERIFY(!a->voce(QStringLiteral("mnutesto"))->isVisible());
        QCOMPARE(a->voce(QStringLiteral("mnuStampa"))->text(), QStringLiteral("Stampa verifica"));
        a->millisecondi += 65'000;
        QVERIFY(windowtesting::tick(orologio));
        QCOMPARE(vbctl::caption(tempo), QStringLiteral("00:01:05"));

        const qsizetype suoni = recordedSounds(*a->app).played.size();
        QTest::mouseClick(a->bottoneGiusto(), Qt::LeftButton);
        QTest::mouseClick(a->bottoneSbagliato(), Qt::LeftButton);
        QCOMPARE(a->esercizio().FilledCount(), 2);
        QCOMPARE(a->esercizio().WrongCount(), 1);
        QCOMPARE(recordedSounds(*a->app).played.size(), suoni);
        QCOMPARE(a->pannello(1), QStringLiteral("<nascosto>"));
        coerente();

        QTest::mouseClick(a->pulsante(QStringLiteral("Ricomincia")), Qt::LeftButton);
        QCOMPARE(a->esercizio().RightCount(), 0);
        QCOMPARE(a->esercizio().WrongCount(), 0);
        QCOMPARE(a->esercizio().FilledCount(), 0);
        a->millisecondi += 1'000;
        QVERIFY(windowtesting::tick(orologio));
        QCOMPARE(vbctl::caption(tempo), QStringLiteral("00:01:06"));
        QTest::mouseClick(a->bottoneGiusto(), Qt::LeftButton);
        QTest::mouseClick(a->bottoneGiusto(), Qt::LeftButton);
        QTest::mouseClick(a->bottoneSbagliato(), Qt::LeftButton);

        a->voce(QStringLiteral("mnuNormale"))->trigger();
        QVERIFY(!qobject_cast<QWidget *>(tempo)->isVisible());
        QVERIFY(!a->pulsante(QStringLiteral("Ricomincia"))->isVisible());
        QVERIFY(!windowtesting::tick(orologio));
        QCOMPARE(a->pannello(1), QStringLiteral("Esatti: 2"));
        QCOMPARE(a->pannello(2), QStringLiteral("Errati: 1"));
        QCOMPARE(a->voce(QStringLiteral("mnuStampa"))->text(), QStringLiteral("Stampa scheda"));
        QVERIFY(a->voce(QStringLiteral("MenuAzzera"))->isVisible());
        a->voce(QStringLiteral("MenuAzzera"))->trigger();
        QCOMPARE(a->pannello(1), QStringLiteral("Esatti: 0"));
        QCOMPARE(a->pannello(2), QStringLiteral("Errati: 0"));
    }

    // The full text stays asked for across test mode.
    void testoCompleto()
    {
        pronto();
        QCOMPARE(a->voce(QStringLiteral("mnutesto"))->text(), QStringLiteral("Leggi testo"));
        a->voce(QStringLiteral("mnutesto"))->trigger();
        QVERIFY(!a->testo1()->text().contains(u'_'));
        QVERIFY(a->testo1()->text().contains(QStringLiteral("un gatto grigio")));
        QCOMPARE(a->voce(QStringLiteral("mnutesto"))->text(),
                 QStringLiteral("Torna all'esercizio"));
        coerente();
        a->voce(QStringLiteral("mnuVerifica"))->trigger();
        QVERIFY(a->testo1()->text().contains(QStringLiteral(">__________<")));
        coerente();
        a->voce(QStringLiteral("mnuNormale"))->trigger();
        QVERIFY(!a->testo1()->text().contains(u'_'));
        a->voce(QStringLiteral("mnutesto"))->trigger();
        QVERIFY(a->testo1()->text().contains(QStringLiteral(">__________<")));
        QCOMPARE(a->voce(QStringLiteral("mnutesto"))->text(), QStringLiteral("Leggi testo"));
        // Opening a text resets the view.
        a->voce(QStringLiteral("mnutesto"))->trigger();
        a->apri(QStringLiteral("La primavera"));
        QVERIFY(a->testo1()->text().contains(u'_'));
        coerente();
    }

    // Back from the full text the words are shuffled again: the focus goes to the button that
    // now holds the word that answered the hole, so Enter there answers right; in test mode
    // that answer is final.
    void fuocoDopoTestoCompleto_data()
    {
        QTest::addColumn<bool>("verifica");
        QTest::newRow("practice") << false;
        QTest::newRow("test mode") << true;
    }
    void fuocoDopoTestoCompleto()
    {
        QFETCH(bool, verifica);
        // Draws of 0 shuffle the words in the text's order; then the last draw, repeated,
        // shuffles them backwards.
        a = std::make_unique<AmbienteLacunetto>(QList<float>(12, 0.0f) << 0.99f);
        pronto();
        const QString parola = a->parolaCorrente();
        QCOMPARE(a->bottone(0)->text(), parola);
        QTest::mouseClick(a->bottone(0), Qt::LeftButton);
        QCOMPARE(a->esercizio().RightCount(), 1);
        a->voce(QStringLiteral("mnutesto"))->trigger();
        a->voce(verifica ? QStringLiteral("mnuVerifica") : QStringLiteral("mnutesto"))->trigger();
        QCOMPARE(a->esercizio().FilledCount(), 0);
        QCOMPARE(a->parolaCorrente(), parola);
        QVERIFY(a->bottone(0)->text() != parola);
        auto *fuoco = qobject_cast<QPushButton *>(QApplication::focusWidget());
        QVERIFY(fuoco);
        QCOMPARE(fuoco->text(), parola);
        coerente();
        // Test mode starts its counts afresh; practice goes on counting.
        const int giuste = a->esercizio().RightCount();
        QCOMPARE(giuste, verifica ? 0 : 1);
        premi(Qt::Key_Return);
        QCOMPARE(a->esercizio().FilledCount(), 1);
        QCOMPARE(a->esercizio().RightCount(), giuste + 1);
        QCOMPARE(a->esercizio().WrongCount(), 0);
        QVERIFY(!fuoco->isEnabled());
        QVERIFY(a->testo1()->text().startsWith(QStringLiteral("Micio è un ") + parola));
    }

    // The ignore-case switch: its tick follows the switch, which each preparation sets back.
    void maiuscole()
    {
        pronto();
        QAction *voce = a->voce(QStringLiteral("mnuMaiuscole"));
        QVERIFY(voce->isChecked());
        voce->trigger();
        QVERIFY(!voce->isChecked());
        QVERIFY(!a->esercizio().IgnoreCase());
        a->voce(QStringLiteral("mnunolista"))->trigger();
        QVERIFY(voce->isChecked());
        a->scrivi(a->parolaCorrente().toUpper());
        QCOMPARE(a->esercizio().RightCount(), 1);
    }

    // Fonts: buttons 1 to 21 copy button 0 but its underline; sizes rounded halves to even.
    void font()
    {
        pronto();
        setFontDialogResponder([](const QFont &) {
            QFont f(QStringLiteral("DejaVu Serif"));
            f.setPointSizeF(14.5);
            f.setItalic(true);
            f.setUnderline(true);
            return std::optional<QFont>(f);
        });
        a->voce(QStringLiteral("mnufontbottoni"))->trigger();
        QCOMPARE(a->bottone(0)->font().family(), QStringLiteral("DejaVu Serif"));
        QVERIFY(a->bottone(0)->font().underline());
        for (int k = 1; k < kBottoniParola; ++k) {
            QCOMPARE(a->bottone(k)->font().family(), QStringLiteral("DejaVu Serif"));
            QCOMPARE(a->bottone(k)->font().pointSize(), 14);
            QVERIFY(a->bottone(k)->font().italic());
            QVERIFY(!a->bottone(k)->font().bold());
            QVERIFY(!a->bottone(k)->font().underline());
        }
        QCOMPARE(a->app->stato.ButtonFontName, QStringLiteral("DejaVu Serif"));
        QCOMPARE(a->app->stato.ButtonFontSize, 14);

        setFontDialogResponder([](const QFont &) {
            QFont f(QStringLiteral("DejaVu Sans Mono"));
            f.setPointSizeF(15.5);
            return std::optional<QFont>(f);
        });
        a->voce(QStringLiteral("mnufonttesto"))->trigger();
        auto *titolo = qobject_cast<QWidget *>(a->ctl(QStringLiteral("Label1")));
        QCOMPARE(titolo->font().family(), QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(titolo->font().pointSize(), 16);
        QCOMPARE(a->testo1()->font().pointSize(), 16);
        QCOMPARE(a->app->stato.TextFontName, QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(a->app->stato.TextFontSize, 16);

        // Cancel changes nothing.
        setFontDialogResponder([](const QFont &) { return std::optional<QFont>(); });
        a->voce(QStringLiteral("mnufonttesto"))->trigger();
        QCOMPARE(a->app->stato.TextFontSize, 16);
    }

    // A change of language keeps the words the program gave "Stampa scheda" and "Leggi
    // testo" for the mode and the full-text view, in the new language.
    void vociDopoLaLingua_data()
    {
        QTest::addColumn<QString>("voce"); // chosen before the change
        QTest::addColumn<QString>("stampa");
        QTest::addColumn<QString>("testo");
        QTest::newRow("practice") << ""
                                  << "Print worksheet"
                                  << "Read text";
        QTest::newRow("practice, full text") << "mnutesto"
                                             << "Print worksheet"
                                             << "Back to the exercise";
        QTest::newRow("test") << "mnuVerifica"
                              << "Print test"
                              << "Read text";
    }
    void vociDopoLaLingua()
    {
        QFETCH(QString, voce);
        QFETCH(QString, stampa);
        QFETCH(QString, testo);
        QVERIFY(a->avvia());
        a->entra();
        a->apri(QStringLiteral("Il gatto Micio"));
        if (!voce.isEmpty())
            a->voce(voce)->trigger();
        // The first language of the menu.
        qobject_cast<QAction *>(a->ctl(QStringLiteral("mnuLanguage"), 0))->trigger();
        QCOMPARE(a->voce(QStringLiteral("mnuEsci"))->text(), QStringLiteral("Exit"));
        QCOMPARE(a->voce(QStringLiteral("mnuStampa"))->text(), stampa);
        QCOMPARE(a->voce(QStringLiteral("mnutesto"))->text(), testo);
    }

    // "Esci" writes the settings whatever the answer; only Yes ends the program.
    void esci_data()
    {
        QTest::addColumn<int>("risposta");
        QTest::addColumn<int>("fine");
        QTest::newRow("No") << int(vb::vbNo) << 0;
        QTest::newRow("Yes") << int(vb::vbYes) << 1;
    }
    void esci()
    {
        QFETCH(int, risposta);
        QFETCH(int, fine);
        QVERIFY(a->avvia());
        a->entra();
        a->voce(QStringLiteral("suonino"))->trigger();
        a->env.msgBoxAnswer = risposta;
        a->voce(QStringLiteral("mnuEsci"))->trigger();
        QCOMPARE(a->env.messages.size(), 1);
        QCOMPARE(a->env.messages.at(0).prompt, QStringLiteral("Vuoi uscire dal programma?"));
        // Its text is fixed in Italian, and so are its buttons.
        QCOMPARE(a->env.messages.at(0).style, 36 | vb::kItalianButtons);
        QCOMPARE(a->env.quitRequests, fine);
        QFile ini(paths::join(a->env.settingsRoot(), QStringLiteral("lacunetto2.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains("suoni non attivi"));
        QVERIFY(a->finestra().isLoaded());
    }

    // The guide opens in its viewer; without it nothing opens and nothing is said.
    void documentazione_data()
    {
        QTest::addColumn<bool>("presente");
        QTest::newRow("present") << true;
        QTest::newRow("missing") << false;
    }
    void documentazione()
    {
        QFETCH(bool, presente);
        const QString guida = paths::join(a->env.programFolder(), QStringLiteral("lacunetto.pdf"));
        QFile::remove(guida);
        if (presente) {
            QFile f(guida);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(a->avvia());
        a->entra();
        a->voce(QStringLiteral("mnuDoc"))->trigger();
        QCOMPARE(a->env.documents,
                 presente ? QStringList{QFileInfo(guida).absoluteFilePath()} : QStringList());
        QVERIFY(a->env.messages.isEmpty());
    }

    // A second copy is refused with a message and shows no window.
    void secondaCopia()
    {
        SingleInstance altra(QStringLiteral("lacunetto"), a->blocco.path());
        QVERIFY(altra.tryLock());
        QVERIFY(!a->avvia());
        QCOMPARE(a->env.messages.size(), 1);
        QCOMPARE(a->env.messages.at(0).style, 16 | vb::kItalianButtons);
        QVERIFY(!a->avvio().isLoaded());
    }
};

QTEST_MAIN(TestFinestreLacunetto)
#include "tst_finestre.moc"
