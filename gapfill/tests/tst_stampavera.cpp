#include "gapfill/tests/lacunettovero.h"

#include "cupsprova.h"
#include "textcodec.h"

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace lacunetto::vero;

// The worksheet printed by the real program through CUPS and its PDF printer: a page of lines
// in capitals, wider at the text's size than the page, is printed smaller so that no word
// runs off the paper; the pages that fit keep the text's size.
class TestStampaVera : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void maiuscoleNellaPagina();

private:
    QTemporaryDir m_cartella;
};

namespace {

// Each page of the PDF as pixels at cupsprova::dpi; none when it does not come.
QList<QImage> pagine(const QString &pdf)
{
    QTemporaryDir tmp;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(cupsprova::dpi),
                                         QStringLiteral("-png"), pdf, tmp.filePath("p")});
    p.waitForFinished(60000);
    QList<QImage> out;
    for (const QString &f :
         QDir(tmp.path()).entryList({QStringLiteral("p-*.png")}, QDir::Files, QDir::Name))
        out.append(QImage(tmp.filePath(f)).convertToFormat(QImage::Format_RGB32));
    return out;
}

} // namespace

void TestStampaVera::initTestCase()
{
    if (qEnvironmentVariableIsSet("TRALVI_NO_PRINTING"))
        QSKIP("printing is switched off by TRALVI_NO_PRINTING");
    QVERIFY(m_cartella.isValid());
}

void TestStampaVera::maiuscoleNellaPagina()
{
    // Eight paragraphs in capitals: each wraps into lines of 78 characters, wider than the
    // printable width at 12 points. Then lines that fit.
    QStringList righe{QStringLiteral("IL GIORNO DI FESTA")};
    for (int i = 0; i < 8; ++i)
        righe << QStringLiteral("MAMMA WANDA ").repeated(20);
    for (int i = 0; i < 100; ++i)
        righe << QStringLiteral("poi tornano a casa e mangiano la pizza");
    const QString testo = m_cartella.filePath(QStringLiteral("maiuscole.txt"));
    QVERIFY(textcodec::writeLines(testo, righe));

    P::Options opzioni;
    opzioni.windowManager = true;
    opzioni.arguments = {QStringLiteral("S=") + testo};
    RealProgram programma(QStringLiteral(TRALVI_PROGRAM_FILE), opzioni);
    QVERIFY(programma.isStarted());
    const auto nome = programma.waitForNextForm();
    QVERIFY(nome);
    programma.press(entra());
    const auto esercizio = programma.waitForNextForm(nome->id);
    QVERIFY(esercizio);
    programma.press(stampaScheda());
    const auto scheda = nuovaFinestra(programma, {esercizio->id}, false);
    QVERIFY(scheda);
    QVERIFY(programma.waitFor(
        [&](const QList<P::Window> &) { return programma.focusWindow() == scheda->id; }));
    // The focus starts on "Esci"; "Stampa" comes before it.
    const int prima = cupsprova::ultimoLavoro();
    programma.press({{P::kTab, true}, {P::kSpace}});
    const QList<int> lavori = cupsprova::attendiLavori(prima, QStringLiteral("Lacunetto"), 1);
    QCOMPARE(lavori.size(), 1);
    QString pdf;
    QVERIFY(QTest::qWaitFor(
        [&] {
            return !(pdf = cupsprova::pdfDelLavoro(cupsprova::cartellaCupsPdf(), lavori.at(0)))
                        .isEmpty();
        },
        RealProgram::kPatienceMs));

    const QList<QImage> fogli = pagine(pdf);
    QVERIFY(fogli.size() >= 2);
    // Where the printer lets the program print, as pixels of the pages.
    const QRect stampabile = QPrinter(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution)
                                 .pageLayout()
                                 .paintRectPixels(cupsprova::dpi);
    QList<QRect> testi;
    for (const QImage &f : fogli) {
        const QRect inchiostro = cupsprova::riquadro(f, cupsprova::scuro);
        QVERIFY(!inchiostro.isNull());
        // Every word within the printable width (a pixel of rounding aside).
        QVERIFY2(
            inchiostro.right() <= stampabile.right() + 1,
            qPrintable(QStringLiteral("%1, %2").arg(inchiostro.right()).arg(stampabile.right())));
        testi.append(inchiostro);
    }
    // The lines in capitals take the whole width, no less.
    QVERIFY2(testi.at(0).right() >= stampabile.right() - stampabile.width() / 100,
             qPrintable(QString::number(testi.at(0).right())));
    // The second page holds as many lines as the first, at the text's own size: taller.
    QVERIFY2(
        testi.at(0).height() < testi.at(1).height(),
        qPrintable(QStringLiteral("%1, %2").arg(testi.at(0).height()).arg(testi.at(1).height())));
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    TestStampaVera test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stampavera.moc"
