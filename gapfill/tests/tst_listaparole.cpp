/*
 * Tests ListaParole, the word list whose text joins its non-empty entries with "   -   ". Entries
 * are added with aggiungi. LacunettoPosInString finds a word's 1-based position in that text, or 0
 * when it is not found. TogliDallaLista then removes the whole entry the word at that position
 * belongs to. A position counts only for matches that stand as whole words.
 */
#include "gapfill/core/listaparole.h"

#include <QTest>

using namespace lacunetto;

namespace {
// Adds each entry in order, empty ones included, so every test starts from the list its data row
// gives.
ListaParole lista(const QStringList &voci)
{
    ListaParole l;
    for (const QString &voce : voci)
        l.aggiungi(voce);
    return l;
}
} // namespace

class ListaParoleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void testo()
    {
        const ListaParole l = lista({"cane", "", "gatto"});
        // The empty entry adds no separator; the expected length below is written as 8 plus the 16
        // characters of this text, and an empty list gives 8.
        QCOMPARE(l.testo(), QStringLiteral("cane   -   gatto"));
        QCOMPARE(l.lunghezzaInserita(), 8 + 16);
        QCOMPARE(ListaParole().lunghezzaInserita(), 8);
    }

    void posizione_data()
    {
        QTest::addColumn<QStringList>("voci");
        QTest::addColumn<QString>("parola");
        QTest::addColumn<bool>("ignora");
        QTest::addColumn<int>("posizione");
        // In "cane   -   gatto   -   topo" each separator is seven characters: gatto starts at
        // 1+4+7 = 12 and topo at 12+5+7 = 24.
        const QStringList animali{"cane", "gatto", "topo"};
        QTest::newRow("first") << animali << "cane" << false << 1;
        QTest::newRow("middle") << animali << "gatto" << false << 12;
        QTest::newRow("last") << animali << "topo" << false << 24;
        // A match inside a longer word or at its start counts as not found and gives 0.
        QTest::newRow("inside a word") << animali << "att" << false << 0;
        QTest::newRow("start of a word") << animali << "ca" << false << 0;
        QTest::newRow("capitals ignored") << animali << "GATTO" << true << 12;
        QTest::newRow("capitals counted") << animali << "GATTO" << false << 0;
        QTest::newRow("absent") << animali << "lupo" << false << 0;
        QTest::newRow("longer than the list") << QStringList{"a"} << "abc" << false << 0;
        QTest::newRow("empty list") << QStringList{} << "a" << false << 0;
        QTest::newRow("part of an entry") << QStringList{"New York"} << "York" << false << 5;
        // In "topolino   -   topo" the match at 1 is only the start of topolino, so the whole
        // entry at 16 is the one reported.
        QTest::newRow("later whole match")
            << QStringList{"topolino", "topo"} << "topo" << false << 16;
    }
    void posizione()
    {
        QFETCH(QStringList, voci);
        QFETCH(QString, parola);
        QFETCH(bool, ignora);
        QTEST(lista(voci).LacunettoPosInString(parola, ignora), "posizione");
    }

    void togli_data()
    {
        QTest::addColumn<QStringList>("voci");
        QTest::addColumn<QString>("parola");
        QTest::addColumn<bool>("ignora");
        QTest::addColumn<QString>("dopo");
        const QStringList animali{"cane", "gatto", "topo"};
        QTest::newRow("first") << animali << "cane" << false << "gatto   -   topo";
        QTest::newRow("middle") << animali << "gatto" << false << "cane   -   topo";
        QTest::newRow("last") << animali << "topo" << false << "cane   -   gatto";
        QTest::newRow("only") << QStringList{"cane"} << "cane" << false << "";
        QTest::newRow("capitals ignored") << animali << "GATTO" << true << "cane   -   topo";
        // York stands in "New York" and also as its own entry; the expected result drops the equal
        // entry and keeps "New York".
        QTest::newRow("equal entry before the part")
            << QStringList{"New York", "York"} << "York" << false << "New York";
        QTest::newRow("part takes its whole entry")
            << QStringList{"New York", "Roma"} << "York" << false << "Roma";
        // Only one entry goes: the first "il" is removed and the later one stays.
        QTest::newRow("twice listed, once removed")
            << QStringList{"il", "cane", "il"} << "il" << false << "cane   -   il";
    }
    void togli()
    {
        QFETCH(QStringList, voci);
        QFETCH(QString, parola);
        QFETCH(bool, ignora);
        ListaParole l = lista(voci);
        const int p = l.LacunettoPosInString(parola, ignora);
        QVERIFY(p > 0);
        l.TogliDallaLista(parola, p, ignora);
        QTEST(l.testo(), "dopo");
    }

    void trovataNelGiuntoNonTogliNulla()
    {
        ListaParole l = lista({"cane", "gatto"});
        const int p = l.LacunettoPosInString(QStringLiteral("-"), false);
        // The dash of the separator sits at 8 in "cane   -   gatto". The search finds it, but it
        // belongs to no entry, so removing it must leave the text unchanged.
        QCOMPARE(p, 8);
        l.TogliDallaLista(QStringLiteral("-"), p, false);
        QCOMPARE(l.testo(), QStringLiteral("cane   -   gatto"));
    }
};

QTEST_GUILESS_MAIN(ListaParoleTest)
#include "tst_listaparole.moc"
