/*
 * Checks the command-line handling. SplitCommandLine breaks one raw string into arguments.
 * ParseOptions reads the upper-case I=, T= and S= options into the settings folder, the texts
 * folder and the starting text. NormalizeSettingsFolder then derives the folder, the path, the
 * settings-file name and the creation flag from the folder it is given. Each data row runs against
 * a fresh Lacunetto state, so the rows do not affect each other.
 */
#include "gapfill/core/lacunetto.h"
#include "gapfill/core/rigacomando.h"

#include <QTest>

using namespace lacunetto;

// The command line: the splitter on one raw text, the options, the settings folder's forms.
class TestRigaComando : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void split_data();
    void split();
    void options_data();
    void options();
    void normalise_data();
    void normalise();
};

void TestRigaComando::split_data()
{
    QTest::addColumn<QString>("riga");
    QTest::addColumn<QStringList>("argomenti");
    // An empty line and one of only blanks and tabs both give no arguments at all.
    QTest::newRow("no command line") << "" << QStringList{};
    QTest::newRow("only blanks and tabs") << " \t  " << QStringList{};
    QTest::newRow("two plain arguments")
        << "I=C:\\dati  T=testi" << QStringList{"I=C:\\dati", "T=testi"};
    // A quote groups only when it opens an argument, and in that case the quotes themselves are
    // dropped.
    QTest::newRow("quoted argument keeps its blank")
        << "\"S=my text.txt\"" << QStringList{"S=my text.txt"};
    QTest::newRow("unquoted argument splits at the blank")
        << "S=my text.txt" << QStringList{"S=my", "text.txt"};
    // A quote after the start of an argument is kept as a plain character and does not protect the
    // blank that follows.
    QTest::newRow("quote in the middle stays, value ends at the blank")
        << "S=\"my text.txt\"" << QStringList{"S=\"my", "text.txt\""};
    // Inside quotes a tab still ends the argument. The pieces after it are ordinary unquoted
    // arguments, so the closing quote stays in the last one as text.
    QTest::newRow("tab inside quotes ends the argument")
        << "\"S=a\tb c\"" << QStringList{"S=a", "b", "c\""};
    // A closing quote ends the argument even when no blank follows it.
    QTest::newRow("argument right after a closing quote")
        << "\"I=a b\"T=c" << QStringList{"I=a b", "T=c"};
    QTest::newRow("unclosed quote runs to the end") << "\"S=a b" << QStringList{"S=a b"};
    // A pair of quotes gives an empty argument, whereas blanks alone give none.
    QTest::newRow("empty quotes give an empty argument") << "\"\" x" << QStringList{"", "x"};
    QTest::newRow("leading and trailing blanks") << "  a  " << QStringList{"a"};
}

void TestRigaComando::split()
{
    QFETCH(QString, riga);
    QFETCH(QStringList, argomenti);
    QCOMPARE(SplitCommandLine(riga), argomenti);
}

void TestRigaComando::options_data()
{
    QTest::addColumn<QStringList>("argomenti");
    QTest::addColumn<QString>("cartella");
    QTest::addColumn<QString>("testi");
    QTest::addColumn<QString>("testoIniziale");
    QTest::addColumn<bool>("daRigaComando");
    // The defaults are the values options() sets before parsing: radice and testilacunetto.
    QTest::newRow("none keeps the defaults") << QStringList{} << "radice"
                                             << "testilacunetto"
                                             << "" << false;
    QTest::newRow("all three") << QStringList{"I=/srv/imp", "T=/srv/testi", "S=storia.txt"}
                               << "/srv/imp"
                               << "/srv/testi"
                               << "storia.txt" << true;
    // Only upper-case I, T and S directly followed by = are options, so lower-case prefixes and
    // par= are passed over.
    QTest::newRow("lower-case prefixes are no options")
        << QStringList{"i=/a", "t=/b", "s=c", "par=x"} << "radice"
        << "testilacunetto"
        << "" << false;
    // Each repeated option overwrites the previous value, so the last I= and S= are the ones kept.
    QTest::newRow("a later argument wins")
        << QStringList{"S=uno.txt", "I=/a", "S=due.txt", "I=/b"} << "/b"
        << "testilacunetto"
        << "due.txt" << true;
    // I= with nothing after it still counts as coming from the command line, and it empties the
    // settings folder.
    QTest::newRow("I= alone empties the settings folder") << QStringList{"I="} << ""
                                                          << "testilacunetto"
                                                          << "" << true;
    // Only the first = splits off the option name, so T=a=b gives a=b. cartellaDaRigaComando stays
    // false here because only I= sets it.
    QTest::newRow("the rest is taken as it is") << QStringList{"T=a=b", "S=S=x"} << "radice"
                                                << "a=b"
                                                << "S=x" << false;
    // PAR= arguments, even ones holding I=, change none of the three values.
    QTest::newRow("a parameter changes nothing") << QStringList{"PAR=I=/altro", "PAR="} << "radice"
                                                 << "testilacunetto"
                                                 << "" << false;
    // IS= and an I= preceded by a blank are not recognised as options.
    QTest::newRow("other arguments are ignored")
        << QStringList{"x", "-v", "IS=", " I=/a"} << "radice"
        << "testilacunetto"
        << "" << false;
}

void TestRigaComando::options()
{
    QFETCH(QStringList, argomenti);
    QFETCH(QString, cartella);
    QFETCH(QString, testi);
    QFETCH(QString, testoIniziale);
    QFETCH(bool, daRigaComando);
    Lacunetto stato;
    stato.SettingsFolder = "radice";
    stato.TextsFolder = "testilacunetto";
    stato.DefaultHoleWidth = 5; // every start sets both again
    stato.DefaultIgnoreCase = false;
    // ParseOptions sets DefaultHoleWidth to 12 and DefaultIgnoreCase to true whatever the
    // arguments, which is why the state starts with other values.
    stato.ParseOptions(argomenti);
    QCOMPARE(stato.SettingsFolder, cartella);
    QCOMPARE(stato.TextsFolder, testi);
    QCOMPARE(stato.StartText, testoIniziale);
    QCOMPARE(stato.cartellaDaRigaComando, daRigaComando);
    // The raw arguments and their count are stored unchanged, whether or not they were options.
    QCOMPARE(stato.CommandArgs, argomenti);
    QCOMPARE(stato.CommandArgCount, argomenti.size());
    QCOMPARE(stato.DefaultHoleWidth, 12);
    QVERIFY(stato.DefaultIgnoreCase);
}

void TestRigaComando::normalise_data()
{
    QTest::addColumn<QString>("dato");
    QTest::addColumn<QString>("cartella");
    QTest::addColumn<QString>("percorso");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("crea");
    // A bare drive, a drive root or a lone / is kept as given and never marked for creation. The
    // file name is appended to it directly.
    QTest::newRow("drive alone") << "D:"
                                 << "D:"
                                 << "D:"
                                 << "D:lacunetto2.ini" << false;
    QTest::newRow("drive root") << "D:\\"
                                << "D:\\"
                                << "D:\\"
                                << "D:\\lacunetto2.ini" << false;
    QTest::newRow("drive root with slash") << "D:/"
                                           << "D:/"
                                           << "D:/"
                                           << "D:/lacunetto2.ini" << false;
    // A single closing separator is removed from the folder but kept in the path, and such a
    // folder is marked to be created.
    QTest::newRow("closing backslash") << "C:\\dati\\"
                                       << "C:\\dati"
                                       << "C:\\dati\\"
                                       << "C:\\dati\\lacunetto2.ini" << true;
    QTest::newRow("closing slash") << "a/b/"
                                   << "a/b"
                                   << "a/b/"
                                   << "a/b/lacunetto2.ini" << true;
    // Two closing separators are left as given, and the folder is not marked for creation.
    QTest::newRow("two closing separators") << "a//"
                                            << "a//"
                                            << "a//"
                                            << "a//lacunetto2.ini" << false;
    QTest::newRow("root alone") << "/"
                                << "/"
                                << "/"
                                << "/lacunetto2.ini" << false;
    // With an empty folder, the settings file is the plain file name with no path.
    QTest::newRow("empty: plain names") << ""
                                        << ""
                                        << ""
                                        << "lacunetto2.ini" << false;
    // A folder with no closing separator gets one added in the path, and the folder is marked to
    // be created.
    QTest::newRow("plain folder") << "/srv/imp"
                                  << "/srv/imp"
                                  << "/srv/imp/"
                                  << "/srv/imp/lacunetto2.ini" << true;
}

void TestRigaComando::normalise()
{
    QFETCH(QString, dato);
    QFETCH(QString, cartella);
    QFETCH(QString, percorso);
    QFETCH(QString, file);
    QFETCH(bool, crea);
    Lacunetto stato;
    stato.SettingsFolder = dato;
    stato.NormalizeSettingsFolder();
    QCOMPARE(stato.SettingsFolder, cartella);
    QCOMPARE(stato.SettingsPath, percorso);
    QCOMPARE(stato.SettingsFile, file);
    QCOMPARE(stato.CreateSettingsFolder, crea);
}

QTEST_GUILESS_MAIN(TestRigaComando)
#include "tst_rigacomando.moc"
