/*
 * Checks the core's text rules for Lacunetto texts, each with a `_data` function that lists rows
 * and a test that fetches a row and compares through QTEST. The rules covered are which lines are
 * parameter or separator lines, how a line with holes is shown filled in, which answers count as
 * right, that capitals keep a word's length, and that the streaming line reader agrees with
 * splitting the whole text. The free functions are called with `::` because some test slots share
 * their names.
 */
#include "gapfill/core/testolacunetto.h"

#include "textcodec.h"

#include <QTest>

using namespace lacunetto;

class TestoLacunettoTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rigaParametro_data()
    {
        QTest::addColumn<QString>("riga");
        QTest::addColumn<bool>("parametro");
        // A parameter line starts with "#PAR" in any case, directly followed by "="; what follows
        // may be empty.
        QTest::newRow("capitals") << "#PAR=livello 2" << true;
        QTest::newRow("small letters") << "#par=" << true;
        QTest::newRow("mixed") << "#pAr=x" << true;
        QTest::newRow("no equals sign") << "#PAR x" << false;
        // The mark must be the line's first character: one leading blank is enough to refuse it.
        QTest::newRow("blank before") << " #PAR=x" << false;
        QTest::newRow("short line") << "#PA" << false;
    }
    void rigaParametro()
    {
        QFETCH(QString, riga);
        QTEST(::rigaParametro(riga), "parametro");
    }

    void rigaSeparatore_data()
    {
        QTest::addColumn<QString>("riga");
        QTest::addColumn<bool>("separatore");
        QTest::newRow("six marks") << "######" << true;
        // Spaces around exactly six marks are allowed, but a tab is not, so only blanks are
        // trimmed here.
        QTest::newRow("blanks around") << "   ######  " << true;
        QTest::newRow("seven marks") << "#######" << false;
        QTest::newRow("five marks") << "#####" << false;
        QTest::newRow("blank inside") << "### ###" << false;
        QTest::newRow("tab before") << "\t######" << false;
        QTest::newRow("empty") << "" << false;
    }
    void rigaSeparatore()
    {
        QFETCH(QString, riga);
        QTEST(::rigaSeparatore(riga), "separatore");
    }

    void buchiRiempiti_data()
    {
        QTest::addColumn<QString>("riga");
        QTest::addColumn<QString>("mostrata");
        QTest::newRow("plain word") << "Il #cane# abbaia"
                                    << "Il cane abbaia";
        QTest::newRow("capitals word") << "a #@roma# b"
                                       << "a ROMA b";
        QTest::newRow("accents in capitals") << "#@città#"
                                             << "CITTÀ";
        // An empty hole, or one holding only "@", shows nothing at all between its neighbours.
        QTest::newRow("empty hole") << "x##y"
                                    << "xy";
        QTest::newRow("only the at") << "x#@#y"
                                     << "xy";
        // A mark with no closing one is simply dropped, and the rest of the line shows as written.
        QTest::newRow("open mark") << "a #b c"
                                   << "a b c";
        QTest::newRow("at at the end") << "a #@"
                                       << "a ";
        QTest::newRow("two words") << "#due parole# e #@tre#"
                                   << "due parole e TRE";
    }
    void buchiRiempiti()
    {
        QFETCH(QString, riga);
        QTEST(RiempiBuchi(riga), "mostrata");
    }

    void risposteAccettate_data()
    {
        QTest::addColumn<QString>("risposta");
        QTest::addColumn<QString>("parola");
        QTest::addColumn<bool>("ignora");
        QTest::addColumn<bool>("giusta");
        QTest::newRow("same") << "Roma"
                              << "Roma" << false << true;
        QTest::newRow("case ignored") << "roma"
                                      << "Roma" << true << true;
        QTest::newRow("case counted") << "roma"
                                      << "Roma" << false << false;
        // An "@" word ignores case even with `ignora` false, since the answer is compared against
        // its capitals.
        QTest::newRow("at word ignores case") << "roma"
                                              << "@Roma" << false << true;
        QTest::newRow("at word in capitals") << "ROMA"
                                             << "@Roma" << false << true;
        // A trailing blank in the answer is not trimmed, so "Roma " fails even when case is
        // ignored.
        QTest::newRow("blank too many") << "Roma "
                                        << "Roma" << true << false;
        QTest::newRow("empty word, empty answer") << ""
                                                  << "" << false << true;
        QTest::newRow("accent in capitals") << "CITTÀ"
                                            << "città" << true << true;
        // The capitals of "straße" keep six characters, as `maiuscoleStessaLunghezza` requires, so
        // the seven letters of "STRASSE" cannot match.
        QTest::newRow("sharp s keeps its length") << "STRASSE"
                                                  << "straße" << true << false;
    }
    void risposteAccettate()
    {
        QFETCH(QString, risposta);
        QFETCH(QString, parola);
        QFETCH(bool, ignora);
        QTEST(ParolaGiusta(risposta, parola, ignora), "giusta");
    }

    void maiuscoleStessaLunghezza()
    {
        const QString parola = QStringLiteral("straße ÿ àé");
        // Each character is mapped on its own, so the string's length never changes; for example,
        // ß stays one character.
        QCOMPARE(maiuscole(parola).size(), parola.size());
        QCOMPARE(maiuscole(QStringLiteral("àé")), QStringLiteral("ÀÉ"));
    }

    // Line by line as the whole-text splitter gives them.
    void righeTesto_data()
    {
        QTest::addColumn<QByteArray>("byte");
        QTest::newRow("CR LF") << QByteArray("a\r\nb");
        QTest::newRow("LF, final end") << QByteArray("a\nb\n");
        QTest::newRow("CR, final end") << QByteArray("a\rb\r");
        QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\n\ny");
        // CR CR LF and LF CR show how lone CRs and LFs are counted when they sit next to a pair.
        QTest::newRow("CR before CR LF") << QByteArray("a\r\r\nb");
        QTest::newRow("LF CR") << QByteArray("a\n\rb");
        QTest::newRow("empty") << QByteArray();
        // The length is given because of the embedded NUL; bytes above 0x7F are read as
        // Windows-1252.
        QTest::newRow("NUL and high bytes") << QByteArray("\0\x80\xff\r\n\x92", 6);
    }
    void righeTesto()
    {
        QFETCH(QByteArray, byte);
        RigheTesto righe(byte);
        QStringList lette;
        QString riga;
        while (righe.prossima(riga))
            lette.append(riga);
        // The expected lines come from the whole-text path, so reading line by line must give the
        // same lines on every row.
        QCOMPARE(lette, textcodec::splitLines(textcodec::fromWindows1252(byte)));
    }

    void parolaOfferta()
    {
        QCOMPARE(::parolaOfferta(QStringLiteral("@roma")), QStringLiteral("ROMA"));
        QCOMPARE(::parolaOfferta(QStringLiteral("cane")), QStringLiteral("cane"));
        // An "@" with no word offers an empty string, not "@".
        QCOMPARE(::parolaOfferta(QStringLiteral("@")), QString());
    }
};

// No widgets are built, so a core application is enough.
QTEST_GUILESS_MAIN(TestoLacunettoTest)
#include "tst_testolacunetto.moc"
