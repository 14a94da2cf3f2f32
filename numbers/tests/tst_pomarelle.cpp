/*
 * Tests the start routine Main, the credits box MostraInformazioni and the quit question
 * ChiediUscita without a language file or a real window. Lingua answers text requests from a hash,
 * logs every id asked for, and builds the AmbienteAvvio that Main receives. Finestra logs each
 * message shown as (text, style, title) and returns a preset answer. Each test builds its own
 * Lingua, Finestra and Pomarelle, so no state passes from one test to the next. The callables
 * capture `this`, so these objects must outlive every call that uses them.
 */
#include "numbers/core/pomarelle.h"

#include <QHash>
#include <QTest>

using namespace pomarelle;

namespace {

// The about box's own credit lines, without a line break at their end.
const QString kCrediti = "Pomarelle - Esercitazioni matematiche\n"
                         "Diciannove esercizi sui numeri da 1 a 9: salti, cartellini, vicini e "
                         "numeri da scrivere.\n"
                         "Per la scuola primaria.";

// A language file as a table of texts; every question is recorded.
struct Lingua
{
    QString nome;
    // QHash::value returns an empty QString for an absent id, which is how an unknown id turns
    // into a blank text.
    QHash<QString, QString> testi;
    // Ids are kept in the order they were asked for, with repeats, so a test can check both the
    // count and the order of the reads.
    QStringList chiesti;
    // The returned function reads testi at call time, so texts inserted later show in later calls.
    TestoLingua funzione()
    {
        return [this](const QString &id) {
            chiesti << id;
            return testi.value(id);
        };
    }
    // The third callable reports nome as the language in use at start.
    AmbienteAvvio avvio(bool altraCopia)
    {
        return {altraCopia, funzione(), [this] { return nome; }};
    }
};

struct Finestra
{
    // The answer every question gets, until a test sets another one.
    int risposta = 1;
    QList<std::tuple<QString, int, QString>> mostrate;
    FinestraMessaggio funzione()
    {
        return [this](const QString &testo, int stile, const QString &titolo) {
            mostrate.append({testo, stile, titolo});
            return risposta;
        };
    }
};

} // namespace

class TestPomarelle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startReadsTheThreeTextsOnce();
    void secondCopyEndsAndReadsNothing();
    void missingTextsStayEmpty();
    void aboutText_data();
    void aboutText();
    void exitQuestion_data();
    void exitQuestion();
};

// Main must ask for 0002, 0003 and 0004 once each, in that order. It must also turn SuoniAttivi on
// even though it started off, and zero both counts.
void TestPomarelle::startReadsTheThreeTextsOnce()
{
    Lingua lingua;
    lingua.nome = "Italiano";
    lingua.testi = {{"0002", "Vuoi tornare al menu?"}, {"0003", "Esatti"}, {"0004", "Errati"}};
    Pomarelle stato;
    stato.SuoniAttivi = false;
    QVERIFY(Main(stato, lingua.avvio(false)));
    QCOMPARE(stato.TestoTornaMenu, "Vuoi tornare al menu?");
    QCOMPARE(stato.LinguaAvvio, "Italiano");
    QCOMPARE(stato.TestoEsatti, "Esatti");
    QCOMPARE(stato.TestoErrati, "Errati");
    QVERIFY(stato.SuoniAttivi);
    QCOMPARE(stato.NumeroEsatti, 0);
    QCOMPARE(stato.NumeroErrati, 0);
    QCOMPARE(lingua.chiesti, (QStringList{"0002", "0003", "0004"}));
}

// With altraCopia true, Main returns false before reading any text, and SuoniAttivi stays as it
// was found.
void TestPomarelle::secondCopyEndsAndReadsNothing()
{
    Lingua lingua;
    lingua.testi = {{"0003", "Esatti"}};
    Pomarelle stato;
    stato.SuoniAttivi = false;
    QVERIFY(!Main(stato, lingua.avvio(true)));
    QVERIFY(lingua.chiesti.isEmpty());
    QVERIFY(stato.TestoEsatti.isEmpty());
    QVERIFY(!stato.SuoniAttivi);
}

void TestPomarelle::missingTextsStayEmpty()
{
    // No language file, or one without these ids: blank captions and empty questions.
    Lingua lingua;
    // Only 0001 is known, so the three ids that Main asks for come back empty.
    lingua.testi = {{"0001", "Vuoi uscire dal programma?"}};
    Pomarelle stato;
    QVERIFY(Main(stato, lingua.avvio(false)));
    QVERIFY(stato.TestoTornaMenu.isEmpty());
    QVERIFY(stato.TestoEsatti.isEmpty());
    QVERIFY(stato.TestoErrati.isEmpty());
}

void TestPomarelle::aboutText_data()
{
    // Entry i of testi is stored under id 9996 + i.
    QTest::addColumn<QStringList>("testi"); // 9996 to 9999
    QTest::addColumn<QString>("blocco");
    const QString trattini = "-----------------------";
    QTest::newRow("no translator") << QStringList{"", "", "", ""} << QString();
    QTest::newRow("only 9998") << QStringList{"", "", "Traduzione: J. Doe", ""}
                               << "\n" + trattini + "\nTraduzione: J. Doe\n";
    QTest::newRow("all four") << QStringList{"a", "b", "c", "d"}
                              << "\n" + trattini + "\na\nb\nc\nd\n";
    // Empty texts leave no blank line: "a" and "d" give "\na\nd\n" after the dashes. When all four
    // are empty, nothing at all is added to the credits.
    QTest::newRow("gaps skipped") << QStringList{"a", "", "", "d"} << "\n" + trattini + "\na\nd\n";
}

void TestPomarelle::aboutText()
{
    QFETCH(QStringList, testi);
    QFETCH(QString, blocco);
    Lingua lingua;
    for (int i = 0; i < 4; ++i)
        lingua.testi.insert(QString::number(9996 + i), testi.at(i));
    Finestra finestra;
    MostraInformazioni(lingua.funzione(), finestra.funzione());
    QCOMPARE(finestra.mostrate.size(), 1);
    const auto [testo, stile, titolo] = finestra.mostrate.first();
    QCOMPARE(testo, kCrediti + blocco);
    // The style is compared as a plain number.
    QCOMPARE(stile, 64);
    QCOMPARE(titolo, "Pomarelle");
    // Read anew at each call.
    lingua.testi.insert("9999", "nuovo");
    MostraInformazioni(lingua.funzione(), finestra.funzione());
    // Each text kept in the block ends with a line break, so the new 9999 is the last line.
    QVERIFY(std::get<0>(finestra.mostrate.last()).endsWith("nuovo\n"));
}

void TestPomarelle::exitQuestion_data()
{
    QTest::addColumn<int>("risposta");
    QTest::addColumn<int>("uscite");
    // Answer 6 must call the quit callback once; answer 7 must not call it.
    QTest::newRow("yes ends") << 6 << 1;
    QTest::newRow("no stays") << 7 << 0;
}

void TestPomarelle::exitQuestion()
{
    QFETCH(int, risposta);
    QFETCH(int, uscite);
    Lingua lingua;
    lingua.testi = {{"0001", "Vuoi uscire dal programma?"}};
    Finestra finestra;
    finestra.risposta = risposta;
    int esci = 0;
    ChiediUscita(lingua.funzione(), finestra.funzione(), [&] { ++esci; });
    QCOMPARE(esci, uscite);
    QCOMPARE(finestra.mostrate.size(), 1);
    // The whole message is checked: text, style number and title.
    QCOMPARE(finestra.mostrate.first(),
             std::make_tuple(QString("Vuoi uscire dal programma?"), 36, QString("Pomarelle")));
    // The text is read at each question: a language change shows at once.
    lingua.testi = {{"0001", "Do you want to quit?"}};
    ChiediUscita(lingua.funzione(), finestra.funzione(), [&] { ++esci; });
    QCOMPARE(std::get<0>(finestra.mostrate.last()), "Do you want to quit?");
}

QTEST_GUILESS_MAIN(TestPomarelle)
#include "tst_pomarelle.moc"
