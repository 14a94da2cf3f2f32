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
// runs off the paper; the pages that fit keep the text's size, blanks at the end of a line
// included.
class TestStampaVera : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void maiuscoleNellaPagina();
    // Blanks at the end of a line print nothing: a page whose lines fit without them keeps the
    // text's size.
    void spaziInFondo();

private:
    // `righe` as a text given to the real program with S=, its worksheet printed with
    // "Stampa": the pages of the PDF.
    void stampa(const QStringList &righe, QList<QImage> &fogli);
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
    p.waitForFinished(RealProgram::kPatienceMs);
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

void TestStampaVera::stampa(const QStringList &righe, QList<QImage> &fogli)
{
    const QString testo = m_cartella.filePath(QStringLiteral("testo.txt"));
    QVERIFY(textcodec::writeLines(testo, righe));
    P::Options opzioni;
    opzioni.windowManager = true;
    opzioni.arguments = {QStringLiteral("S=") + testo};
    RealProgram programma(QStringLiteral(TRALVI_PROGRAM_FILE), opzioni);
    QVERIFY(programma.isStarted());
    const auto esercizio = passaNome(programma);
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
    fogli = pagine(pdf);
    QVERIFY(!fogli.isEmpty());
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
    QList<QImage> fogli;
    stampa(righe, fogli);
    if (QTest::currentTestFailed())
        return;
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

void TestStampaVera::spaziInFondo()
{
    // 52 M fit the 7.99 inches (575 pt) the printer prints on at 12 points: each is 1706/2048
    // of the size, 10.0 pt. The worksheet pads their line with blanks to the width of 79
    // characters, 27 blanks of 569/2048 of the size, 3.3 pt: 610 pt in all, past the width.
    QList<QImage> fogli;
    stampa({QStringLiteral("Spazi"), QStringLiteral("M").repeated(52) + QString(40, u' '),
            QStringLiteral("Il #cane# abbaia.")},
           fogli);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(fogli.size(), 1);
    // The line is the widest on the page. Its ink lies between 51 and 52 M at 12 points,
    // 510 and 520 pt, 1062 and 1083 pixels at 150 dpi (with 3 of slack for another line's
    // first letter standing further left).
    const QRect inchiostro = cupsprova::riquadro(fogli.at(0), cupsprova::scuro);
    QVERIFY2(inchiostro.width() >= 1062 && inchiostro.width() <= 1086,
             qPrintable(QString::number(inchiostro.width())));
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    TestStampaVera test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stampavera.moc"
