#include "gapfill/tests/lacunettovero.h"

#include "testfiles.h"

#include <QCoreApplication>
#include <QTest>

using namespace lacunetto::vero;

// Lacunetto's windows as a user meets them, in the real program: the font size typed in the
// font dialog, the exit question in another language, the menu after a change of language.
class TestDavvero : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dimensioneScritta_data();
    void dimensioneScritta();
    void domandaInItaliano();
    void menuDopoLaLingua();

private:
    // Lacunetto started in `lingua`: from a copy of its folder, whose language choice this is.
    static P::Options inLingua(const QString &lingua);
    // The name window passed: the exercise window, or nothing when it does not come.
    std::optional<P::Window> avvia(RealProgram &programma);
};

P::Options TestDavvero::inLingua(const QString &lingua)
{
    return {.prepareFolder = [lingua](const QString &cartella) {
        testfiles::writeFile(cartella + QStringLiteral("/LangSetting.ini"),
                             "[Language]\r\nCurrentLanguage=" + lingua.toLatin1() + "\r\n");
        return true;
    }};
}

std::optional<P::Window> TestDavvero::avvia(RealProgram &programma)
{
    const auto nome = programma.waitForNextForm();
    if (!nome)
        return std::nullopt;
    programma.press(entra());
    return programma.waitForNextForm(nome->id);
}

void TestDavvero::dimensioneScritta_data()
{
    QTest::addColumn<QString>("scritto");
    QTest::addColumn<bool>("rifiutato");     // OK refuses it; Escape leaves the dialog
    QTest::addColumn<QByteArray>("salvato"); // the size line of lacunetto2.ini
    QTest::newRow("10.5") << "10.5" << false << QByteArray(" 10");
    QTest::newRow("10,5") << "10,5" << false << QByteArray(" 10");
    QTest::newRow("11.5") << "11.5" << false << QByteArray(" 12");
    QTest::newRow("11,5") << "11,5" << false << QByteArray(" 12");
    QTest::newRow("9,7") << "9,7" << false << QByteArray(" 10");
    QTest::newRow("73, not offered: the size stays") << "73" << true << QByteArray(" 12");
}

// The size typed in the font dialog of "Modifica font", "testo", confirmed with Enter: what the
// settings file keeps at "Esci".
void TestDavvero::dimensioneScritta()
{
    QFETCH(QString, scritto);
    QFETCH(bool, rifiutato);
    QFETCH(QByteArray, salvato);
    P::Options opzioni;
    opzioni.windowManager = true;
    RealProgram programma(QStringLiteral(TRALVI_PROGRAM_FILE), opzioni);
    QVERIFY(programma.isStarted());
    const auto esercizio = avvia(programma);
    QVERIFY(esercizio);
    programma.press(fontTesto());
    const auto dialogo = programma.waitForDialog();
    QVERIFY(dialogo);
    // The size box is at the dialog's top right: a click in it, the old size wiped out.
    programma.click(*dialogo, QPoint(programma.geometry(*dialogo).width() - 45, 36));
    constexpr quint32 kEnd = 0xff57, kBackSpace = 0xff08;
    programma.press({{kEnd}, {kBackSpace}, {kBackSpace}, {kBackSpace}});
    programma.press(tasti(scritto) + QList<P::Key>{{P::kReturn}});
    if (rifiutato) {
        // Enter does nothing while OK is off.
        QTest::qWait(500);
        QVERIFY(programma.waitForDialog(1000));
        programma.press({{P::kEscape}});
    }
    QVERIFY(waitForOnly(programma, *esercizio));
    QVERIFY(programma.waitForFocus(*esercizio));
    programma.press(esci());
    QVERIFY(programma.waitForDialog());
    programma.press({{P::kReturn}});
    QCOMPARE(programma.waitForExit(), std::optional<int>(0));
    const QList<QByteArray> righe =
        testfiles::readFile(programma.settingsRoot() + QStringLiteral("/lacunetto2.ini"))
            .split('\n');
    QVERIFY(righe.size() >= 2);
    QCOMPARE(righe.at(1).trimmed(), salvato.trimmed());
    QVERIFY(righe.at(1).startsWith(salvato));
}

// The exit question's text is fixed in Italian: in English its buttons read "Sì" and "No" all
// the same, so it looks just as it does in Italian.
void TestDavvero::domandaInItaliano()
{
    QImage viste[2];
    for (int i = 0; i < 2; ++i) {
        RealProgram programma(
            QStringLiteral(TRALVI_PROGRAM_FILE),
            inLingua(i == 0 ? QStringLiteral("Italiano") : QStringLiteral("English")));
        QVERIFY(programma.isStarted());
        const auto esercizio = avvia(programma);
        QVERIFY(esercizio);
        programma.press(esci());
        const auto domanda = programma.waitForDialog();
        QVERIFY(domanda);
        QTest::qWait(500);
        viste[i] = programma.screenshot().copy(programma.geometry(*domanda));
        QVERIFY(!viste[i].isNull());
        // Escape is still No.
        programma.press({{P::kEscape}});
        QVERIFY(waitForOnly(programma, *esercizio));
    }
    QCOMPARE(viste[1], viste[0]);
}

// After a change of language in test mode the menu reads the test's own "Print test" (text
// 0009) in the new language, as it does in a program started in that language.
void TestDavvero::menuDopoLaLingua()
{
    // "Impostazioni", "Modalità", "verifica".
    const QList<P::Key> verifica = menu({{P::kReturn}, {kDown}, {kRight}, {kDown}, {P::kReturn}});
    // "Impostazioni", "Lingua", the first language: "English".
    const QList<P::Key> inglese =
        menu({{P::kReturn}, {kDown}, {kDown}, {kDown}, {kRight}, {P::kReturn}});
    QImage barre[2];
    for (int i = 0; i < 2; ++i) {
        P::Options opzioni =
            inLingua(i == 0 ? QStringLiteral("Italiano") : QStringLiteral("English"));
        opzioni.arguments = {
            QStringLiteral("S=" TRALVI_PROGRAM_FOLDER "/testilacunetto/Il gatto Micio.txt")};
        RealProgram programma(QStringLiteral(TRALVI_PROGRAM_FILE), opzioni);
        QVERIFY(programma.isStarted());
        const auto esercizio = avvia(programma);
        QVERIFY(esercizio);
        programma.press(verifica);
        if (i == 0)
            programma.press(inglese);
        QTest::qWait(1000);
        // The menu bar, at the window's top.
        barre[i] = programma.screenshot().copy(0, 0, programma.geometry(*esercizio).width(), 18);
    }
    QCOMPARE(barre[0], barre[1]);
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    TestDavvero test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_davvero.moc"
