/*
 * Prints for real through the system's default CUPS queue and checks the PDF each job leaves.
 * initTestCase skips the case when TRALVI_NO_PRINTING is set, and fails without a default printer
 * or pdftoppm. init gives each test a fresh print window, a test window and a responder that
 * records every message box and answers OK; cleanup destroys them, then removes the responder.
 * stampa drives the print window through its controls and waits for the jobs by title. The tests
 * turn the pages into pixels and measure them in millimetres with the cupsprova helpers.
 */
#include "cupsprova.h"
#include "forms/formwidget.h"
#include "forms/picturebox.h"
#include "messagebox.h"
#include "printpreview/core/stampantiqt.h"
#include "printpreview/tests/finestraprova.h"
#include "printpreview/ui/frmstampa.h"
#include "printpreview/ui/stampafinestra.h"
#include "realprogram.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Real prints through CUPS to its PDF printer, the default queue the test script sets up:
// each job's PDF is turned into pixels and measured.
class TstStampaCups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void stampaMisurata();
    void treCopieTreLavori();
    void stampantiDelSistema();
    void finestraInOrizzontale();

private:
    // Prints the sample through the print window with `copie` copies; returns the new jobs.
    QList<int> stampa(const QString &titolo, int copie);

    // Folder where the PDF printer writes its jobs, looked up once per run.
    QString m_cartellaPdf;
    std::unique_ptr<frmStampa> m_stampa;
    std::unique_ptr<FinestraProva> m_prova;
    // Every message box shown during one test; stampa prints them as warnings, so a failed print
    // shows why.
    QList<vb::MsgBoxCall> m_messaggi;
};

using namespace cupsprova;

void TstStampaCups::initTestCase()
{
    FormManager::setQuitWhenLastUnloaded(false);
    // Environments without printing skip the whole case instead of failing it.
    if (qEnvironmentVariableIsSet("TRALVI_NO_PRINTING"))
        QSKIP("printing is switched off by TRALVI_NO_PRINTING");
    if (QPrinterInfo::defaultPrinterName().isEmpty())
        QFAIL("CUPS has no default printer: run tools/start-cups.sh first");
    QVERIFY2(QFile::exists(QStringLiteral("/usr/bin/pdftoppm")),
             "pdftoppm is missing (poppler-utils)");
    m_cartellaPdf = cartellaCupsPdf();
}

void TstStampaCups::init()
{
    m_messaggi.clear();
    // Message boxes are answered OK without waiting for a user, so a failed print cannot block the
    // test.
    vb::setMsgBoxResponder([this](const vb::MsgBoxCall &call) {
        m_messaggi.append(call);
        return int(vb::vbOK);
    });
    m_stampa = std::make_unique<frmStampa>();
    m_stampa->setLingua({});
    m_prova = std::make_unique<FinestraProva>();
    m_prova->show();
}

void TstStampaCups::cleanup()
{
    // The print window is destroyed before the test window, and the responder goes last, so any
    // message raised while they close is still answered.
    m_stampa.reset();
    m_prova.reset();
    vb::setMsgBoxResponder(nullptr);
}

QList<int> TstStampaCups::stampa(const QString &titolo, int copie)
{
    // Job number before printing: only later jobs with this title count as this print's.
    const int prima = ultimoLavoro();
    // The lambda acts as the user at the print window. selectAll makes the typed digits replace
    // the copies count instead of adding to it, and the click on cmdStampa lets mnuStampa return.
    AllApertura apertura(*m_stampa, [this, copie] {
        FormWidget *w = m_stampa->widget();
        auto *box = qobject_cast<QLineEdit *>(w->control("txtNCopies"));
        box->selectAll();
        QTest::keyClicks(box, QString::number(copie));
        QTest::mouseClick(qobject_cast<QPushButton *>(w->control("cmdStampa")), Qt::LeftButton);
    });
    m_prova->mnuStampa(*m_stampa, titolo);
    // QVERIFY returns from the function it sits in, which cannot compile in a function returning a
    // list; each lambda gives it a void function to leave, and the failure is still recorded.
    [&] { QVERIFY(apertura.eseguite()); }();
    // Pressing Stampa must also have closed the print window.
    [&] { QVERIFY(!m_stampa->isLoaded()); }();
    for (const vb::MsgBoxCall &m : std::as_const(m_messaggi))
        qWarning() << "message:" << m.prompt;

    return attendiLavori(prima, titolo, copie);
}

void TstStampaCups::stampaMisurata()
{
    // The process id makes the title unique to this run, so jobs from other runs never match.
    const QString titolo = QStringLiteral("ProvaStampa%1").arg(QCoreApplication::applicationPid());
    const QList<int> ids = stampa(titolo, 1);
    QCOMPARE(ids.size(), 1);
    // The sheet is expected as A4 landscape, 297 × 210 mm within 2 mm.
    QImage pagina = paginaOrizzontale(m_cartellaPdf, ids[0]);
    QVERIFY(!pagina.isNull());
    QVERIFY(qAbs(mm(pagina.width()) - 297) < 2);
    QVERIFY(qAbs(mm(pagina.height()) - 210) < 2);

    // The sample's dark border is found by its bounding box. It is expected 10 mm from the sheet's
    // corner and 100 mm on a side, each within half a millimetre.
    const QRect bordo = riquadro(pagina, scuro);
    QVERIFY(bordo.isValid());
    const auto entro = [](double misurati, double attesi) {
        return qAbs(misurati - attesi) <= 0.5;
    };
    QVERIFY2(entro(mm(bordo.left()), 10), qPrintable(QString::number(mm(bordo.left()))));
    QVERIFY2(entro(mm(bordo.top()), 10), qPrintable(QString::number(mm(bordo.top()))));
    QVERIFY2(entro(mm(bordo.width()), 100), qPrintable(QString::number(mm(bordo.width()))));
    QVERIFY2(entro(mm(bordo.height()), 100), qPrintable(QString::number(mm(bordo.height()))));

    // The red block: a quarter of the picture, inside the border in its top-left corner.
    const QRect blocco = riquadro(pagina, rosso);
    QVERIFY(blocco.isValid());
    QVERIFY2(entro(mm(blocco.left()), 11), qPrintable(QString::number(mm(blocco.left()))));
    QVERIFY2(entro(mm(blocco.top()), 11), qPrintable(QString::number(mm(blocco.top()))));
    QVERIFY2(entro(mm(blocco.width()), 25), qPrintable(QString::number(mm(blocco.width()))));
    QVERIFY2(entro(mm(blocco.height()), 25), qPrintable(QString::number(mm(blocco.height()))));
    // The middle of the block must be clearly red, not a colour blended by scaling.
    const QRgb centro = pagina.pixel(blocco.center());
    QVERIFY(qRed(centro) > 230 && qGreen(centro) < 30 && qBlue(centro) < 30);
}

void TstStampaCups::treCopieTreLavori()
{
    const QString titolo = QStringLiteral("ProvaCopie%1").arg(QCoreApplication::applicationPid());
    // Three copies must arrive as three separate jobs, each a one-page PDF, not one job of three
    // pages.
    const QList<int> ids = stampa(titolo, 3);
    QCOMPARE(ids.size(), 3);
    for (int id : ids) {
        QString pdf;
        // The PDF can appear after the job is listed, so its path is polled until it exists.
        QTRY_VERIFY_WITH_TIMEOUT(!(pdf = pdfDelLavoro(m_cartellaPdf, id)).isEmpty(),
                                 RealProgram::kPatienceMs);
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished(RealProgram::kPatienceMs));
        const QString out = QString::fromUtf8(info.readAllStandardOutput());
        // pdfinfo reports the page count as a "Pages:" line, and it must read 1.
        QVERIFY2(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")).match(out).hasMatch(),
                 qPrintable(out));
    }
}

void TstStampaCups::stampantiDelSistema()
{
    // StampantiQt reads the real system printers: the default one must be in its list and known to
    // esiste.
    const StampantiQt stampanti;
    const QString nome = stampanti.predefinita();
    QVERIFY(stampanti.elenco().contains(nome));
    QVERIFY(stampanti.esiste(nome));
    QVERIFY(!stampanti.esiste(QStringLiteral("NessunaStampanteCosi")));

    ImpostazioniStampante richieste;
    richieste.orientamento = 2;
    richieste.carta = QPageSize(QPageSize::A5);
    richieste.colore = 1;
    // The CUPS PDF printer takes landscape, A5 and monochrome exactly as asked.
    const ImpostazioniStampante prese = stampanti.accetta(nome, richieste);
    QCOMPARE(prese.orientamento, 2);
    QVERIFY(prese.carta.isEquivalentTo(QPageSize(QPageSize::A5)));
    QCOMPARE(prese.colore, 1);
    const auto dc = stampanti.dispositivo(nome, prese);
    QVERIFY(dc);
    // The device's area is A5 in landscape, 210 × 148 mm.
    QCOMPARE(dc->areaMm(), QSize(210, 148));

    // A paper the printer does not have: it keeps its own.
    richieste.carta = QPageSize(QSizeF(123, 45), QPageSize::Millimeter);
    // A paper the printer lacks is not taken, but the result still holds a valid paper of the
    // printer's own.
    QVERIFY(stampanti.accetta(nome, richieste).carta.isValid());
    QVERIFY(!stampanti.accetta(nome, richieste).carta.isEquivalentTo(richieste.carta));
}

void TstStampaCups::finestraInOrizzontale()
{
    const QString titolo =
        QStringLiteral("ProvaFinestra%1").arg(QCoreApplication::applicationPid());
    // Draws the sample into the window's picture box, so there is red to find on the printed page.
    m_prova->pictureLabirinto()->paintPicture(FinestraProva::campione(), 0, 0);
    const int prima = ultimoLavoro();
    // StampaFinestra prints the window without the print window, so the jobs are awaited here
    // rather than through stampa.
    QVERIFY(StampaFinestra(m_prova->widget(), titolo));
    const QList<int> ids = attendiLavori(prima, titolo, 1);
    QCOMPARE(ids.size(), 1);
    const QImage pagina = paginaOrizzontale(m_cartellaPdf, ids[0]);
    QVERIFY(!pagina.isNull());
    QVERIFY(pagina.width() > pagina.height());
    // The window's top-left corner at the sheet's, at its size on screen (400 pixels of
    // picture at 96 per inch: the red block 100 pixels, 26.5 mm, wide).
    const QRect blocco = riquadro(pagina, rosso);
    QVERIFY(blocco.isValid());
    QVERIFY2(mm(blocco.left()) < 3 && mm(blocco.top()) < 3,
             qPrintable(QString("%1 %2").arg(mm(blocco.left())).arg(mm(blocco.top()))));
    QVERIFY2(qAbs(mm(blocco.width()) - 26.46) <= 0.5,
             qPrintable(QString::number(mm(blocco.width()))));
}

// QTEST_MAIN, not the GUI-less form, because these tests show real windows.
QTEST_MAIN(TstStampaCups)
#include "tst_stampacups.moc"
