#include "cupsprova.h"
#include "maze/ui/frmlab3.h"
#include "maze/ui/trivantiapp.h"
#include "printpreview/ui/frmstampa.h"
#include "programenvironment.h"

#include "forms/formwidget.h"
#include "languagesupport.h"
#include "messagebox.h"
#include "randomsource.h"
#include "sound.h"

#include <QAction>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace trivanti;

// A maze of the growing grid printed for real: the menu item opens the print window, whose
// print button sends the maze to the CUPS PDF printer.
class TestStampaLabirinto : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void labirintoStampatoSulFoglio();

private:
    QTemporaryDir m_impostazioni;
};

void TestStampaLabirinto::initTestCase()
{
    QVERIFY(m_impostazioni.isValid());
    qputenv("TRALVI_SETTINGS_ROOT", m_impostazioni.path().toUtf8());
    setLanguageFolder(QStringLiteral(TRALVI_PROGRAM_FOLDER "/lngtrivanti"));
    FormManager::setQuitHandler([] {});
    if (QPrinterInfo::defaultPrinterName().isEmpty())
        QFAIL("CUPS has no default printer: run tools/start-cups.sh first");
}

void TestStampaLabirinto::labirintoStampatoSulFoglio()
{
    const auto programma = std::make_unique<TrivantiApp>(
        testServices(std::make_unique<ClockRandom>(7u), QStringLiteral(TRALVI_PROGRAM_FOLDER)));
    TrivantiApp &app = *programma;
    app.stato.Livello = 10;
    app.stato.RigheGriglia = 5;
    app.stato.ColonneGriglia = 7;
    app.stato.ColoreSfondo = 0xC0FFFF;

    // The scale question: Yes keeps the proportions.
    QList<vb::MsgBoxCall> messaggi;
    vb::setMsgBoxResponder([&](const vb::MsgBoxCall &c) {
        messaggi.append(c);
        return int(vb::vbYes);
    });

    frmLab3 &lab = app.window<frmLab3>();
    lab.show();
    QVERIFY(lab.isLoaded());

    const int prima = cupsprova::ultimoLavoro();
    bool finestraVista = false;
    QTimer attesa;
    attesa.setInterval(50);
    QObject::connect(&attesa, &QTimer::timeout, [&] {
        frmStampa &stampa = app.window<frmStampa>();
        if (!stampa.isLoaded() || !stampa.isActive())
            return;
        attesa.stop();
        finestraVista = true;
        FormWidget *w = stampa.widget();
        QTest::mouseClick(qobject_cast<QPushButton *>(w->control(QStringLiteral("cmdStampa"))),
                          Qt::LeftButton);
        if (stampa.isLoaded())
            stampa.unload();
    });
    attesa.start();
    auto *voce = qobject_cast<QAction *>(lab.widget()->control(QStringLiteral("mnuStampa")));
    QVERIFY(voce);
    voce->trigger();
    vb::setMsgBoxResponder(nullptr);

    QVERIFY(finestraVista);
    // Back from the print window: the maze is in the user's colours again.
    QVERIFY(lab.isActive());
    for (const vb::MsgBoxCall &m : std::as_const(messaggi))
        qInfo() << "message:" << m.prompt;

    const QList<int> lavori = cupsprova::attendiLavori(prima, QStringLiteral("Trivanti"), 1);
    QCOMPARE(lavori.size(), 1);
    const QImage pagina = cupsprova::paginaOrizzontale(cupsprova::cartellaCupsPdf(), lavori[0]);
    QVERIFY(!pagina.isNull());
    QVERIFY(pagina.width() > pagina.height());

    // The walls lie inside the 100 x 100 mm area at 10 mm from the corner, and fill most of it
    // one way (the maze keeps its proportions).
    const QRect muri = cupsprova::riquadro(pagina, cupsprova::scuro);
    QVERIFY(muri.isValid());
    const double sinistra = cupsprova::mm(muri.left()), alto = cupsprova::mm(muri.top());
    const double destra = cupsprova::mm(muri.right()), basso = cupsprova::mm(muri.bottom());
    QVERIFY2(
        sinistra >= 9.5 && alto >= 9.5 && destra <= 110.5 && basso <= 110.5,
        qPrintable(QStringLiteral("%1 %2 %3 %4").arg(sinistra).arg(alto).arg(destra).arg(basso)));
    QVERIFY(destra - sinistra > 50 || basso - alto > 50);
    // Printed on white, not on the maze's yellow.
    const QRgb fuori = pagina.pixel(pagina.width() / 2, muri.bottom() + 5);
    QVERIFY(qRed(fuori) > 240 && qGreen(fuori) > 240 && qBlue(fuori) > 240);

    lab.unload();
}

QTEST_MAIN(TestStampaLabirinto)
#include "tst_stampalabirinto.moc"
