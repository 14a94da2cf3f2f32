#include "gapfill/tests/finestrelacunetto.h"

#include "messagebox.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>

using namespace lacunetto;

// The exercise window's menus: the text never edited, test mode, the full text, capitals, the
// fonts, the language, the way out, the guide; and a second copy of the program.
class TestMenuLacunetto : public FinestreLacunetto
{
    Q_OBJECT

private Q_SLOTS:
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

QTEST_MAIN(TestMenuLacunetto)
#include "tst_menu.moc"
