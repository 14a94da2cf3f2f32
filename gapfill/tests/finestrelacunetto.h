#pragma once

#include "gapfill/tests/ambientelacunetto.h"

#include "fonts.h"

#include <QApplication>

#include <memory>

namespace lacunetto {

// The name window and the exercise window of the real program, driven by keys and clicks: a
// fresh program for each test, and the checks the tests share.
class FinestreLacunetto : public QObject
{
    Q_OBJECT

protected:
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
};

} // namespace lacunetto
