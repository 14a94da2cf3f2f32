#include "gapfill/tests/lacunettovero.h"

#include "testfiles.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace lacunetto::vero;

// Lacunetto's windows as a user meets them, in the real program: the font size typed in the
// font dialog, the exit question in another language, the menu after a change of language,
// the settings folder named on the command line.
class TestDavvero : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void dimensioneScritta_data();
    void dimensioneScritta();
    void domandaInItaliano();
    void menuDopoLaLingua();
    void cartellaImpostazioni_data();
    void cartellaImpostazioni();

private:
    // Lacunetto started in `lingua`: from a copy of its folder, whose language choice this is.
    static P::Options inLingua(const QString &lingua);
    // The screen's `zona` once it shows something other than it did on `schermo` and two looks
    // in a row agree: a window drawn there, or drawn anew.
    static QImage nuovaVista(RealProgram &programma, const QRect &zona, const QImage &schermo);
    // The screen's `zona` once it shows `attesa`; when that never comes, what it shows then.
    static QImage vistaUguale(RealProgram &programma, const QRect &zona, const QImage &attesa);

    // The program the rows of dimensioneScritta share, started by the first, and its exercise
    // window.
    std::unique_ptr<RealProgram> m_programma;
    std::optional<P::Window> m_esercizio;
};

void TestDavvero::cleanup()
{
    // A row that failed leaves the program anywhere: the next one starts it anew.
    if (QTest::currentTestFailed())
        m_programma.reset();
}

P::Options TestDavvero::inLingua(const QString &lingua)
{
    return {.prepareFolder = [lingua](const QString &cartella) {
        testfiles::writeFile(cartella + QStringLiteral("/LangSetting.ini"),
                             "[Language]\r\nCurrentLanguage=" + lingua.toLatin1() + "\r\n");
        return true;
    }};
}

QImage TestDavvero::nuovaVista(RealProgram &programma, const QRect &zona, const QImage &schermo)
{
    const QImage prima = schermo.copy(zona);
    QImage vista;
    programma.waitFor([&](const QList<P::Window> &) {
        QImage ora = programma.screenshot().copy(zona);
        const bool ferma = ora == vista && ora != prima;
        vista = std::move(ora);
        return ferma;
    });
    return vista;
}

QImage TestDavvero::vistaUguale(RealProgram &programma, const QRect &zona, const QImage &attesa)
{
    QImage vista;
    programma.waitFor([&](const QList<P::Window> &) {
        vista = programma.screenshot().copy(zona);
        return vista == attesa;
    });
    return vista;
}

void TestDavvero::dimensioneScritta_data()
{
    QTest::addColumn<QString>("scritto");
    QTest::addColumn<bool>("rifiutato");     // OK refuses it: the dialog stays for another size
    QTest::addColumn<QByteArray>("salvato"); // the size line of lacunetto2.ini
    QTest::addColumn<bool>("fine");          // "Sì" to the exit question, else "No"
    // One program for all: each row keeps another size than the row before.
    QTest::newRow("10.5") << "10.5" << false << QByteArray(" 10") << false;
    QTest::newRow("11.5") << "11.5" << false << QByteArray(" 12") << false;
    QTest::newRow("10,5") << "10,5" << false << QByteArray(" 10") << false;
    QTest::newRow("11,5") << "11,5" << false << QByteArray(" 12") << false;
    QTest::newRow("9,7") << "9,7" << false << QByteArray(" 10") << false;
    QTest::newRow("73, not offered: the dialog waits, 14 then")
        << "73" << true << QByteArray(" 14") << true;
}

// The size typed in the font dialog of "Modifica font", "testo", confirmed with Enter: what the
// settings file keeps at "Esci", written before its question.
void TestDavvero::dimensioneScritta()
{
    QFETCH(QString, scritto);
    QFETCH(bool, rifiutato);
    QFETCH(QByteArray, salvato);
    QFETCH(bool, fine);
    if (!m_programma) {
        P::Options opzioni;
        opzioni.windowManager = true;
        m_programma = std::make_unique<RealProgram>(QStringLiteral(TRALVI_PROGRAM_FILE), opzioni);
        QVERIFY(m_programma->isStarted());
        m_esercizio = passaNome(*m_programma);
        QVERIFY(m_esercizio);
    }
    RealProgram &programma = *m_programma;
    const P::Window esercizio = *m_esercizio;
    programma.press(fontTesto());
    const auto dialogo = programma.waitForDialog();
    QVERIFY(dialogo);
    // The size box is at the dialog's top right: a click in it, the old size wiped out.
    programma.click(*dialogo, QPoint(programma.geometry(*dialogo).width() - 45, 36));
    constexpr quint32 kEnd = 0xff57, kBackSpace = 0xff08;
    programma.press({{kEnd}, {kBackSpace}, {kBackSpace}, {kBackSpace}});
    programma.press(tasti(scritto) + QList<P::Key>{{P::kReturn}});
    if (rifiutato) {
        // Enter does nothing while OK is off: the dialog still takes the keys, and the size
        // typed over it is the one kept.
        programma.press({{kEnd}, {kBackSpace}, {kBackSpace}});
        programma.press(tasti(QStringLiteral("14")) + QList<P::Key>{{P::kReturn}});
    }
    QVERIFY(waitForOnly(programma, esercizio));
    QVERIFY(programma.waitForFocus(esercizio));
    programma.press(esci());
    QVERIFY(programma.waitForDialog());
    const QList<QByteArray> righe =
        testfiles::readFile(programma.settingsRoot() + QStringLiteral("/lacunetto2.ini"))
            .split('\n');
    QVERIFY(righe.size() >= 2);
    QCOMPARE(righe.at(1).trimmed(), salvato.trimmed());
    QVERIFY(righe.at(1).startsWith(salvato));
    if (fine) {
        programma.press({{P::kReturn}});
        QCOMPARE(programma.waitForExit(), std::optional<int>(0));
        m_programma.reset();
    } else {
        programma.press({{P::kEscape}});
        QVERIFY(waitForOnly(programma, esercizio));
        QVERIFY(programma.waitForFocus(esercizio));
    }
}

// The exit question's text is fixed in Italian: in English its buttons read "Sì" and "No" all
// the same, so it looks just as it does in Italian.
void TestDavvero::domandaInItaliano()
{
    QImage italiano;
    for (int i = 0; i < 2; ++i) {
        RealProgram programma(
            QStringLiteral(TRALVI_PROGRAM_FILE),
            inLingua(i == 0 ? QStringLiteral("Italiano") : QStringLiteral("English")));
        QVERIFY(programma.isStarted());
        const auto esercizio = passaNome(programma);
        QVERIFY(esercizio);
        const QImage prima = programma.settledScreenshot();
        programma.press(esci());
        const auto domanda = programma.waitForDialog();
        QVERIFY(domanda);
        const QRect zona = programma.geometry(*domanda);
        if (i == 0) {
            italiano = nuovaVista(programma, zona, prima);
            QVERIFY(!italiano.isNull());
        } else {
            QCOMPARE(vistaUguale(programma, zona, italiano), italiano);
        }
        // Escape is still No.
        programma.press({{P::kEscape}});
        QVERIFY(waitForOnly(programma, *esercizio));
    }
}

// After a change of language in test mode the menu reads the test's own "Print test" (text
// 0009) in the new language, as it does in a program started in that language.
void TestDavvero::menuDopoLaLingua()
{
    // "Impostazioni", "Modalità", "verifica".
    const QList<P::Key> verifica = menu({{P::kReturn}, {kDown}, {kRight}, {kDown}, {P::kReturn}});
    // "Impostazioni", "Lingua", the first language: "English".
    const QList<P::Key> allInglese =
        menu({{P::kReturn}, {kDown}, {kDown}, {kDown}, {kRight}, {P::kReturn}});
    // Both at once: one started in Italian, the other in English.
    std::optional<RealProgram> programmi[2];
    std::optional<P::Window> esercizi[2];
    for (int i = 0; i < 2; ++i) {
        P::Options opzioni =
            inLingua(i == 0 ? QStringLiteral("Italiano") : QStringLiteral("English"));
        opzioni.arguments = {
            QStringLiteral("S=" TRALVI_PROGRAM_FOLDER "/testilacunetto/Il gatto Micio.txt")};
        programmi[i].emplace(QStringLiteral(TRALVI_PROGRAM_FILE), opzioni);
        QVERIFY(programmi[i]->isStarted());
    }
    for (int i = 0; i < 2; ++i) {
        esercizi[i] = passaNome(*programmi[i]);
        QVERIFY(esercizi[i]);
    }
    RealProgram &italiano = *programmi[0], &inglese = *programmi[1];
    // The menu bar, at the window's top.
    const QRect barra(0, 0, inglese.geometry(*esercizi[1]).width(), 18);
    const QImage pratica = inglese.screenshot().copy(barra);
    italiano.press(verifica + allInglese);
    inglese.press(verifica);
    // The two bars agree only once both programs are in test mode in English: until then one
    // reads Italian, or still offers practice's "Print worksheet", or has a menu open.
    QImage viste[2];
    const bool uguali = inglese.waitFor([&](const QList<P::Window> &) {
        for (int i = 0; i < 2; ++i)
            viste[i] = programmi[i]->screenshot().copy(barra);
        return viste[0] == viste[1] && viste[1] != pratica;
    });
    QVERIFY(!viste[1].isNull());
    QVERIFY(uguali);
}

void TestDavvero::cartellaImpostazioni_data()
{
    QTest::addColumn<QString>("argomento");
    QTest::addColumn<QString>("prima");    // a folder there before the start, or none
    QTest::addColumn<QStringList>("dopo"); // everything in the current folder after "Esci"
    QTest::addColumn<bool>("avviso");      // the settings cannot be kept: a warning first
    const QStringList inDati = {"C:", "C:/dati", "C:/dati/lacunetto2.ini", "C:/dati/leggimi.txt"};
    QTest::newRow("C:\\dati\\") << "I=C:\\dati\\"
                                << "C:" << inDati << false;
    QTest::newRow("C:\\dati") << "I=C:\\dati"
                              << "C:" << inDati << false;
    QTest::newRow("C:/dati/") << "I=C:/dati/"
                              << "C:" << inDati << false;
    QTest::newRow("dati\\") << "I=dati\\"
                            << "" << QStringList{"dati", "dati/lacunetto2.ini", "dati/leggimi.txt"}
                            << false;
    // One level is made, and C: is missing: nothing at all is written.
    QTest::newRow("C:\\dati\\ with no C:") << "I=C:\\dati\\"
                                           << "" << QStringList{} << true;
}

// Lacunetto started from a folder of its own with "I=": the readme written at start and the
// settings written at "Esci" are inside the folder it made, with a backslash separating
// folders just as '/' does.
void TestDavvero::cartellaImpostazioni()
{
    QFETCH(QString, argomento);
    QFETCH(QString, prima);
    QFETCH(QStringList, dopo);
    QFETCH(bool, avviso);
    QTemporaryDir corrente;
    QVERIFY(corrente.isValid());
    if (!prima.isEmpty())
        QVERIFY(QDir(corrente.path()).mkdir(prima));
    // The program starts in the test's current folder, where the relative path leads.
    const QString primaDelTest = QDir::currentPath();
    QVERIFY(QDir::setCurrent(corrente.path()));
    const auto ritorno = qScopeGuard([&] { QDir::setCurrent(primaDelTest); });
    P::Options opzioni;
    opzioni.arguments = {argomento};
    RealProgram programma(QStringLiteral(TRALVI_PROGRAM_FILE), opzioni);
    QVERIFY(programma.isStarted());
    const auto esercizio = passaNome(programma);
    QVERIFY(esercizio);
    programma.press(esci());
    // The warning, when there is one, then the exit question: each answered with Enter.
    for (int finestre = 1; finestre <= (avviso ? 2 : 1); ++finestre) {
        QVERIFY(programma.waitFor(
            [&](const QList<P::Window> &) { return programma.dialogsShown() == finestre; }));
        QVERIFY(programma.waitForDialog());
        programma.press({{P::kReturn}});
    }
    QCOMPARE(programma.waitForExit(), std::optional<int>(0));
    QStringList trovati;
    QDirIterator tutti(corrente.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (tutti.hasNext())
        trovati.append(QDir(corrente.path()).relativeFilePath(tutti.next()));
    trovati.sort();
    QCOMPARE(trovati, dopo);
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    TestDavvero test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_davvero.moc"
