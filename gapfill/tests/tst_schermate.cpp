#include "ambientelacunetto.h"
#include "forminfo.h"
#include "formstampa.h"

#include "fonts.h"

// Both windows at the screen's size, in every mode, with the sample of the longest words:
// no text cut, no control outside the window.
class TestSchermateLacunetto : public QObject
{
    Q_OBJECT

private:
    void controlla(FormWidget *w, const QString &nome)
    {
        QVERIFY(QTest::qWaitForWindowExposed(w));
        windowtesting::flushEvents();
        QVERIFY(windowtesting::saveScreenshot(w, nome));
        QCOMPARE(w->frameGeometry(), w->screen()->geometry());
        const QStringList tagliati = windowtesting::cutTexts(w);
        QVERIFY2(tagliati.isEmpty(), qPrintable(nome + QStringLiteral(": ") + tagliati.join(u' ')));
        const QStringList fuori = windowtesting::controlsOutside(w);
        QVERIFY2(fuori.isEmpty(), qPrintable(nome + QStringLiteral(": ") + fuori.join(u' ')));
        // A word button on show always offers a word.
        for (QObject *b : w->members(QStringLiteral("Command1")))
            QVERIFY(!qobject_cast<QWidget *>(b)->isVisible() || !vbctl::caption(b).isEmpty());
    }

private Q_SLOTS:
    void initTestCase() { installFontSubstitutions(); }

    void finestre()
    {
        AmbienteLacunetto a;
        QVERIFY(a.avvia());
        controlla(a.avvio().widget(), QStringLiteral("lacunetto-nome"));
        a.entra(QStringLiteral("Margherita"));
        controlla(a.finestra().widget(), QStringLiteral("lacunetto-vuota"));
        a.apri(QStringLiteral("Parole lunghe"));
        controlla(a.finestra().widget(), QStringLiteral("lacunetto-pulsanti"));
        QTest::mouseClick(a.bottoneGiusto(), Qt::LeftButton);
        a.voce(QStringLiteral("mnuModtesto"))->trigger();
        QVERIFY(a.inserisci()->isVisible());
        controlla(a.finestra().widget(), QStringLiteral("lacunetto-lista"));
        a.voce(QStringLiteral("mnunolista"))->trigger();
        controlla(a.finestra().widget(), QStringLiteral("lacunetto-senzalista"));
        a.voce(QStringLiteral("mnutesto"))->trigger();
        controlla(a.finestra().widget(), QStringLiteral("lacunetto-testocompleto"));
        a.voce(QStringLiteral("mnuBottoni"))->trigger();
        a.voce(QStringLiteral("mnuVerifica"))->trigger();
        QVERIFY(a.pulsante(QStringLiteral("Ricomincia"))->isVisible());
        controlla(a.finestra().widget(), QStringLiteral("lacunetto-verifica"));
        // The separator: buttons above it, the answer box below.
        a.apri(QStringLiteral("La primavera"));
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(a.pulsante(QStringLiteral("ARight")), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(a.inserisci()->isVisible());
        controlla(a.finestra().widget(), QStringLiteral("lacunetto-separatore"));

        // The worksheet and the about window, in both languages.
        FormStampa &scheda = a.app->window<FormStampa>();
        FormInfo &info = a.app->window<FormInfo>();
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
        qobject_cast<QAction *>(a.finestra().widget()->control(QStringLiteral("mnuLanguage"), 0))
            ->trigger();
        controlla(a.finestra().widget(), QStringLiteral("lacunetto-inglese"));
        schedaEInfo(QStringLiteral("inglese"));
    }
};

QTEST_MAIN(TestSchermateLacunetto)
#include "tst_schermate.moc"
