#include "messagebox.h"
#include "printpreview/tests/finestraprova.h"
#include "printpreview/ui/frmstampa.h"

#include <QPrinterInfo>
#include <QTest>

// The print window on a system without printers (CUPS out of reach): the caller gets the
// message and no window.
class TstSenzaStampanti : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void nessunaFinestra();
};

void TstSenzaStampanti::initTestCase()
{
    FormManager::setQuitWhenLastUnloaded(false);
    // CMake points CUPS_SERVER at a socket that does not exist.
    QVERIFY2(QPrinterInfo::availablePrinterNames().isEmpty(), "printers are reachable");
}

void TstSenzaStampanti::nessunaFinestra()
{
    QList<vb::MsgBoxCall> messaggi;
    vb::setMsgBoxResponder([&](const vb::MsgBoxCall &call) {
        messaggi.append(call);
        return int(vb::vbOK);
    });
    frmStampa stampa;
    bool mostrata = false;
    connect(&stampa, &Form::activated, this, [&] { mostrata = true; });
    FinestraProva prova;
    prova.show();

    prova.mnuStampa(stampa);
    int w = 0, h = 0;
    stampa.FoglioStampa(w, h);
    vb::setMsgBoxResponder(nullptr);

    QVERIFY(!mostrata);
    QVERIFY(!stampa.isLoaded());
    QCOMPARE(messaggi.size(), 2);
    for (const vb::MsgBoxCall &m : std::as_const(messaggi)) {
        QCOMPARE(m.prompt, QString("Stampante di default non specificata."));
        QCOMPARE(m.style, 16);
        QCOMPARE(m.title, QString("Trivanti"));
    }
    QCOMPARE(QSize(w, h), QSize(-1, -1));
}

QTEST_MAIN(TstSenzaStampanti)
#include "tst_senzastampanti.moc"
