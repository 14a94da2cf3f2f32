#include "gapfill/tests/lacunettovero.h"
#include "oddfiles.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace lacunetto::vero;

// Files that are no text, opened in the real program with "Apri" or given with S=: each is
// refused as a text that cannot be read, at once and without being taken in, and the program
// goes on.
class TestFileStrani : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_cartella.isValid()); }
    void fileStrano_data();
    void fileStrano();

private:
    QTemporaryDir m_cartella;
};

void TestFileStrani::fileStrano_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("conApri"); // chosen with "Apri"; else given with S=
    for (const bool conApri : {false, true}) {
        const char *come = conApri ? "Apri" : "S=";
        QTest::addRow("huge sparse file, %s", come) << "huge" << conApri;
        QTest::addRow("link to /dev/zero, %s", come) << "zero" << conApri;
        QTest::addRow("fifo nobody writes into, %s", come) << "fifo" << conApri;
        QTest::addRow("five million zero bytes, %s", come) << "zeros" << conApri;
    }
}

void TestFileStrani::fileStrano()
{
    QFETCH(QString, kind);
    QFETCH(bool, conApri);
    // A name of letters only, to be typed in the dialog.
    const QString nome = kind + QStringLiteral("testo.txt");
    const QString percorso = m_cartella.filePath(nome);
    QFile::remove(percorso);
    if (kind == QLatin1String("zeros"))
        testfiles::writeFile(percorso, QByteArray(5'000'000, '\0'));
    else
        QVERIFY(oddfiles::make(kind, percorso, "Il cane\r\nIl #cane# abbaia.\r\n"));

    P::Options opzioni;
    // Under a window manager, which gives the exercise window back the keyboard after the
    // dialog.
    opzioni.windowManager = true;
    opzioni.arguments = {QStringLiteral("T=") + m_cartella.path()};
    if (!conApri)
        opzioni.arguments.append(QStringLiteral("S=") + percorso);
    RealProgram programma(QStringLiteral(TRALVI_PROGRAM_FILE), opzioni);
    QVERIFY(programma.isStarted());
    const auto nomeBambino = programma.waitForNextForm();
    QVERIFY(nomeBambino);
    const long prima = programma.peakMegabytes();
    QVERIFY(prima > 0);
    qint64 letti = programma.bytesRead();
    QVERIFY(letti >= 0);
    // With S= the text is read as the exercise window comes.
    programma.press(entra());
    const auto esercizio = programma.waitForNextForm(nomeBambino->id);
    QVERIFY(esercizio);
    if (conApri) {
        programma.press(apri());
        const auto dialogo = programma.waitForDialog();
        QVERIFY(dialogo);
        letti = programma.bytesRead();
        programma.press(tasti(nome) + QList<P::Key>{{P::kReturn}});
        QVERIFY(waitForOnly(programma, *esercizio));
    }
    // The program goes on: its exit question comes.
    QVERIFY(programma.waitForFocus(*esercizio));
    programma.press(esci());
    QVERIFY(programma.waitForDialog());
    programma.press({{P::kEscape}});
    QVERIFY(waitForOnly(programma, *esercizio));
    // The exercise window's own files come to a few hundred KB, the text to 64 KiB at most:
    // a file taken in whole (5 MB of zeros, or more) goes far past 1 MiB.
    const qint64 presi = programma.bytesRead() - letti;
    QVERIFY2(presi < 1024 * 1024, qPrintable(QString::number(presi)));
    const long dopo = programma.peakMegabytes();
    QVERIFY2(dopo - prima < 100, qPrintable(QStringLiteral("%1 MB, then %2").arg(prima).arg(dopo)));
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    TestFileStrani test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filestrani.moc"
