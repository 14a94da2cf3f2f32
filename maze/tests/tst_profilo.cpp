/*
 * Tests how Trivanti saves and loads its sixteen-line profile file through SaveProfile and
 * LoadProfile, and the profile-name helpers in utenti. Each test function gets a fresh temporary
 * folder from init(), writes fixtures into it with scrivi() and reads results back byte for byte
 * with leggi(). Settings are assigned and compared through the Profilo base of Trivanti, so
 * FileProfilo, which names the file, stays outside every comparison. Most tests fill a Trivanti
 * with diversi() first, so a load that falls back to defaults or keeps a stale value shows up as a
 * mismatch.
 */
#include "maze/core/trivanti.h"
#include "maze/core/utenti.h"
#include "oddfiles.h"
#include "smallfilesystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace trivanti;

// The profile file byte for byte, its damaged and hand-edited forms, and the user lists.
class TestProfilo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void defaultFileBytes();
    void roundTrip();
    void loadsHandEditedFiles_data();
    void loadsHandEditedFiles();
    void damagedFileGivesDefaults_data();
    void damagedFileGivesDefaults();
    void hugeFileReadsItsFirstLines();
    void oddFileGivesDefaults_data();
    void oddFileGivesDefaults();
    void fileFoundWithoutRegardToCase();
    void unwritableProfileKeepsSettings();
    void fullDiskKeepsTheSavedProfile();
    void userLists();
    void unsafeUserNamesRefused_data();
    void unsafeUserNamesRefused();

private:
    // Writes dati to nome inside the test's folder and returns the path. It stops the run with
    // qFatal because QVERIFY can only be used in functions returning void.
    QString scrivi(const QByteArray &dati, const QString &nome = QStringLiteral("prova.ini"));

    // init() replaces this before each test function, so every test starts in an empty folder and
    // the old folder's files go with the old QTemporaryDir; userLists relies on seeing only its
    // own files.
    std::unique_ptr<QTemporaryDir> m_cartella;
};

namespace {

// The default profile as saved, one entry per line in file order: Livello, Maiuscolo,
// CambiaColoreRitorno, LineeNeiPrimiLivelli, ColoreMuri, ColorePercorso, ColoreSfondo,
// ColoreSimbolo, ColoreRitorno, ColoreScansione, Spessore, SuoniAttivi, SuonoPasso,
// PuntatoreSistema, ModalitaInput, VelocitaScansione. Numbers carry a blank on each side, and
// words are True or False.
const QList<QByteArray> kRighe = {" 3 ",        "False", "True",      "True",  " 0 ", " 49152 ",
                                  " 12648447 ", " 255 ", " 8438015 ", " 255 ", " 1 ", "True",
                                  "False",      "False", " 0 ",       " 4 "};

// Ends every value with CRLF, the last one included, so an empty value becomes an empty line.
QByteArray righe(const QList<QByteArray> &valori)
{
    QByteArray out;
    for (const QByteArray &v : valori)
        out += v + "\r\n";
    return out;
}

const QByteArray kPredefinito = righe(kRighe);

// Every setting away from its default.
Profilo diversi()
{
    Profilo p;
    p.Livello = 12;
    p.Maiuscolo = true;
    p.CambiaColoreRitorno = false;
    p.LineeNeiPrimiLivelli = false;
    p.ColoreMuri = 0xFFFFFF;
    p.ColorePercorso = 0xFF0000;
    p.ColoreSfondo = 1;
    p.ColoreSimbolo = 0x00FF00;
    p.ColoreRitorno = 0x123456;
    p.ColoreScansione = 0;
    p.Spessore = 6;
    p.SuoniAttivi = false;
    p.SuonoPasso = true;
    p.PuntatoreSistema = true;
    p.ModalitaInput = 2;
    p.VelocitaScansione = 60;
    return p;
}

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    // A missing file reads as a marker that no expected profile contains, so the comparison fails
    // instead of matching an empty expectation.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

void TestProfilo::init()
{
    m_cartella = std::make_unique<QTemporaryDir>();
    QVERIFY(m_cartella->isValid());
}

QString TestProfilo::scrivi(const QByteArray &dati, const QString &nome)
{
    const QString percorso = m_cartella->filePath(nome);
    QFile f(percorso);
    // A short write also counts as failure, so a fixture is never silently cut short.
    if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size())
        qFatal("cannot write the fixture");
    return percorso;
}

// A fresh Trivanti must save exactly kPredefinito. The diversi() settings then show how each value
// is written: ColorePercorso 0xFF0000 becomes " 16711680 " and ColoreRitorno 0x123456 becomes "
// 1193046 ".
void TestProfilo::defaultFileBytes()
{
    Trivanti stato;
    stato.FileProfilo = m_cartella->filePath("_predefinito.INI");
    QVERIFY(stato.SaveProfile());
    QCOMPARE(leggi(stato.FileProfilo), kPredefinito);

    // Assigning through the Profilo reference replaces the settings only and keeps FileProfilo, so
    // the second save overwrites the same file.
    static_cast<Profilo &>(stato) = diversi();
    stato.ColoreMuri = -1; // a negative number keeps its sign where the blank would be
    QVERIFY(stato.SaveProfile());
    QCOMPARE(leggi(stato.FileProfilo), QByteArray(" 12 \r\nTrue\r\nFalse\r\nFalse\r\n-1 \r\n"
                                                  " 16711680 \r\n 1 \r\n 65280 \r\n 1193046 \r\n"
                                                  " 0 \r\n 6 \r\nFalse\r\nTrue\r\nTrue\r\n 2 \r\n"
                                                  " 60 \r\n"));
}

void TestProfilo::roundTrip()
{
    Trivanti stato;
    stato.FileProfilo = m_cartella->filePath("Classe1.ini");
    static_cast<Profilo &>(stato) = diversi();
    QVERIFY(stato.SaveProfile());

    Trivanti letto;
    letto.FileProfilo = stato.FileProfilo;
    // This value matches neither the file nor the defaults, so the comparison proves that Livello
    // came from the file.
    letto.Livello = 0;
    letto.LoadProfile();
    QCOMPARE(static_cast<const Profilo &>(letto), diversi());

    // Other line ends and lines after the sixteenth are read as well.
    QByteArray dati = leggi(stato.FileProfilo).replace("\r\n", "\n") + "altro\n";
    letto.FileProfilo = scrivi(dati, "unix.ini");
    // Resetting first makes the second comparison depend on the LF file alone, not on what the
    // previous load left behind.
    letto.SetDefaults();
    letto.LoadProfile();
    QCOMPARE(static_cast<const Profilo &>(letto), diversi());
}

// Each row swaps one line of the default file, and the loaded value is checked by saving it again.
// Out-of-range numbers therefore show where they were clamped: Livello to 0..15, ModalitaInput to
// 0..2, colours to 0..16777215, VelocitaScansione to 2..60, and Spessore 9 to 6. Word lines take
// "TRUE", "T" and "Tak" as true, but not "true".
void TestProfilo::loadsHandEditedFiles_data()
{
    QTest::addColumn<int>("riga"); // the line replaced, from 1
    QTest::addColumn<QByteArray>("testo");
    QTest::addColumn<QByteArray>("riscritta"); // the line as the loaded setting is saved again

    QTest::newRow("\"true\" in lower case is false")
        << 2 << QByteArray("true") << QByteArray("False");
    QTest::newRow("\"TRUE\" is true") << 2 << QByteArray("TRUE") << QByteArray("True");
    QTest::newRow("\"T\" is true") << 2 << QByteArray("T") << QByteArray("True");
    QTest::newRow("blanks around a word") << 14 << QByteArray("  Tak ") << QByteArray("True");
    QTest::newRow("an empty word line is false") << 3 << QByteArray() << QByteArray("False");
    QTest::newRow("number without blanks") << 1 << QByteArray("7") << QByteArray(" 7 ");
    // 4.5 lies halfway and ties go to the even neighbour, so it becomes 4, not 5. The colour line
    // turns 254.5 into 254 the same way.
    QTest::newRow("a fraction rounds half to even") << 1 << QByteArray("4.5") << QByteArray(" 4 ");
    QTest::newRow("level above 15") << 1 << QByteArray(" 20 ") << QByteArray(" 15 ");
    QTest::newRow("negative level") << 1 << QByteArray("-3 ") << QByteArray(" 0 ");
    QTest::newRow("input mode 7") << 15 << QByteArray(" 7 ") << QByteArray(" 2 ");
    QTest::newRow("input mode -1") << 15 << QByteArray("-1 ") << QByteArray(" 0 ");
    QTest::newRow("thickness beyond its table") << 11 << QByteArray(" 9 ") << QByteArray(" 6 ");
    QTest::newRow("scanning speed 0") << 16 << QByteArray(" 0 ") << QByteArray(" 2 ");
    QTest::newRow("scanning speed negative") << 16 << QByteArray("-8 ") << QByteArray(" 2 ");
    QTest::newRow("scanning speed 100") << 16 << QByteArray(" 100 ") << QByteArray(" 60 ");
    QTest::newRow("colour above white")
        << 5 << QByteArray(" 16777216 ") << QByteArray(" 16777215 ");
    QTest::newRow("negative colour") << 6 << QByteArray("-5 ") << QByteArray(" 0 ");
    QTest::newRow("fractional colour") << 8 << QByteArray(" 254.5 ") << QByteArray(" 254 ");
    QTest::newRow("white kept exactly")
        << 7 << QByteArray(" 16777215 ") << QByteArray(" 16777215 ");
}

void TestProfilo::loadsHandEditedFiles()
{
    QFETCH(int, riga);
    QFETCH(QByteArray, testo);
    QFETCH(QByteArray, riscritta);

    QList<QByteArray> valori = kRighe;
    valori[riga - 1] = testo;
    Trivanti stato;
    stato.FileProfilo = scrivi(righe(valori));
    stato.LoadProfile();
    // Saving to a separate file keeps the fixture apart from the result, and only line riga may
    // differ from kPredefinito.
    stato.FileProfilo = m_cartella->filePath("riscritto.ini");
    QVERIFY(stato.SaveProfile());

    QList<QByteArray> attese = kRighe;
    attese[riga - 1] = riscritta;
    QCOMPARE(leggi(stato.FileProfilo), righe(attese));
}

// Each row is a file that LoadProfile must reject as a whole. diversi16 holds sixteen valid values
// away from the defaults, so a load that kept the lines read before the fault would leave some of
// them behind.
void TestProfilo::damagedFileGivesDefaults_data()
{
    QTest::addColumn<QByteArray>("dati");
    QByteArray diversi16 = " 9 \r\nTrue\r\nFalse\r\nFalse\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n"
                           " 6 \r\n 3 \r\nFalse\r\nTrue\r\nTrue\r\n 1 \r\n 8 \r\n";
    // Cutting at the last " 8 " drops the sixteenth line and keeps the CRLF of the fifteenth.
    QByteArray quindici = diversi16.left(diversi16.lastIndexOf(" 8 "));
    QTest::newRow("only 15 lines") << quindici;
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("text in a number line")
        << QByteArray(diversi16).replace(" 1 \r\n 2 \r\n", " 1 \r\n verde \r\n");
    QTest::newRow("an empty number line") << QByteArray(diversi16).replace(" 6 \r\n", "\r\n");
    // Unlike level 20, which is clamped, 40000 does not fit a 16-bit number and makes the whole
    // file damaged.
    QTest::newRow("a level beyond a 16-bit number")
        << QByteArray(diversi16).replace(" 9 \r\n", " 40000 \r\n");
    QTest::newRow("not a number at all")
        << QByteArray(diversi16).replace(" 3 \r\nFalse", " nan \r\nFalse");
    // Because 37 and 256 share no factor, the 4096 bytes contain every byte value sixteen times,
    // CR and LF included.
    QByteArray binario;
    for (int i = 0; i < 4096; ++i)
        binario += static_cast<char>((i * 37 + 11) % 256);
    QTest::newRow("binary") << binario;
}

void TestProfilo::damagedFileGivesDefaults()
{
    QFETCH(QByteArray, dati);
    Trivanti stato;
    // Starting from diversi() makes the reset visible: the comparison with Profilo{} fails if any
    // old setting is kept.
    static_cast<Profilo &>(stato) = diversi();
    stato.FileProfilo = scrivi(dati);
    stato.LoadProfile();
    QCOMPARE(static_cast<const Profilo &>(stato), Profilo{});
}

// 8 MiB of 'x' after the sixteen saved lines do not stop the load, but a 4 MiB file with no line
// end counts as damaged.
void TestProfilo::hugeFileReadsItsFirstLines()
{
    Trivanti stato;
    stato.FileProfilo = m_cartella->filePath("grande.ini");
    static_cast<Profilo &>(stato) = diversi();
    QVERIFY(stato.SaveProfile());
    {
        QFile f(stato.FileProfilo);
        QVERIFY(f.open(QIODevice::Append));
        const QByteArray rumore(1024 * 1024, 'x');
        for (int i = 0; i < 8; ++i)
            f.write(rumore);
    }
    stato.SetDefaults();
    stato.LoadProfile();
    QCOMPARE(static_cast<const Profilo &>(stato), diversi());

    // One huge line and nothing else: damaged.
    stato.FileProfilo = scrivi(QByteArray(4 * 1024 * 1024, '7'), "lunga.ini");
    // stato still holds diversi() from the load above, so this checks a real reset and not an
    // untouched default.
    stato.LoadProfile();
    QCOMPARE(static_cast<const Profilo &>(stato), Profilo{});
}

void TestProfilo::oddFileGivesDefaults_data()
{
    oddfiles::addRows();
}

// Only the start of a plain file is read: the lines at the end of the huge file lie beyond the
// bound, and nothing blocks.
void TestProfilo::oddFileGivesDefaults()
{
    QFETCH(QString, kind);
    Trivanti stato;
    stato.FileProfilo = m_cartella->filePath("strano.ini");
    static_cast<Profilo &>(stato) = diversi();
    QVERIFY(stato.SaveProfile());
    // The saved bytes are kept as the odd file's content. The plain file is removed first so the
    // path is free for oddfiles::make.
    const QByteArray righe = leggi(stato.FileProfilo);
    QVERIFY(QFile::remove(stato.FileProfilo));
    QVERIFY(oddfiles::make(kind, stato.FileProfilo, righe));
    stato.LoadProfile();
    // Whatever kind of file oddfiles made, loading leaves every setting at its default.
    QCOMPARE(static_cast<const Profilo &>(stato), Profilo{});
}

// The file is found whatever the case of the path given, both for loading and for saving.
void TestProfilo::fileFoundWithoutRegardToCase()
{
    Trivanti stato;
    static_cast<Profilo &>(stato) = diversi();
    stato.FileProfilo = m_cartella->filePath("_predefinito.ini");
    QVERIFY(stato.SaveProfile());

    Trivanti altro;
    altro.FileProfilo = m_cartella->filePath("_predefinito.INI");
    altro.LoadProfile();
    QCOMPARE(static_cast<const Profilo &>(altro), diversi());

    altro.FileProfilo = m_cartella->filePath("_PREDEFINITO.ini");
    altro.Livello = 1;
    QVERIFY(altro.SaveProfile());
    // Saving under another case rewrites the one existing file instead of creating a second one,
    // even on case-sensitive file systems. Its first line then holds the new level.
    QCOMPARE(QDir(m_cartella->path()).entryList(QDir::Files), QStringList{"_predefinito.ini"});
    QVERIFY(leggi(m_cartella->filePath("_predefinito.ini")).startsWith(" 1 \r\n"));
}

void TestProfilo::unwritableProfileKeepsSettings()
{
    // A folder named like the profile, and a folder that does not exist.
    QVERIFY(QDir(m_cartella->path()).mkdir("x.ini"));
    for (const QString &percorso :
         {m_cartella->filePath("x.ini"), m_cartella->filePath("manca/utente.ini")}) {
        Trivanti stato;
        static_cast<Profilo &>(stato) = diversi();
        stato.FileProfilo = percorso;
        // A failed save returns false and leaves the settings in memory as they were. A later load
        // from the same path falls back to the defaults.
        QVERIFY(!stato.SaveProfile());
        QCOMPARE(static_cast<const Profilo &>(stato), diversi());
        stato.LoadProfile();
        QCOMPARE(static_cast<const Profilo &>(stato), Profilo{});
    }
    // The save does not create missing folders along the way.
    QVERIFY(!QFileInfo::exists(m_cartella->filePath("manca")));
}

void TestProfilo::fullDiskKeepsTheSavedProfile()
{
    SmallFileSystem disco;
    // Needs a small file system that the test can fill; without one, the test fails instead of
    // being skipped.
    QVERIFY2(!disco.path().isEmpty(), "no small file system could be mounted");
    Trivanti stato;
    static_cast<Profilo &>(stato) = diversi();
    stato.FileProfilo = disco.path() + "/mario.ini";
    QVERIFY(stato.SaveProfile());
    const QByteArray salvato = leggi(stato.FileProfilo);
    QVERIFY(disco.fill());
    // The save before a maze and the one at exit both fail; the child's settings survive.
    static_cast<Profilo &>(stato) = Profilo{};
    // The failing save must leave the earlier file whole, byte for byte, so the next load still
    // gets diversi() and not the defaults.
    QVERIFY(!stato.SaveProfile());
    QCOMPARE(leggi(stato.FileProfilo), salvato);
    stato.LoadProfile();
    QCOMPARE(static_cast<const Profilo &>(stato), diversi());
}

void TestProfilo::userLists()
{
    const QString cartella = m_cartella->path();
    scrivi(kPredefinito, "_predefinito.INI");
    scrivi(kPredefinito, "Classe2.ini");
    scrivi(kPredefinito, "classe1.INI");
    scrivi(kPredefinito, "note.txt");
    scrivi(kPredefinito, ".nascosto.ini");
    QVERIFY(QDir(cartella).mkdir("x.ini"));

    // Menu names come from the folder's .ini files and folders, with the extension matched in any
    // case and removed. Names starting with a dot and other extensions are left out, and the list
    // is sorted without regard to case, so classe1 comes before Classe2. Passing true gives the
    // names in upper case.
    QCOMPARE(utenti::perMenu(cartella, false),
             (QStringList{"_predefinito", "classe1", "Classe2", "x"}));
    QCOMPARE(utenti::perMenu(cartella, true),
             (QStringList{"_PREDEFINITO", "CLASSE1", "CLASSE2", "X"}));
    // daModificare leaves _predefinito out and gives upper case. A missing folder gives an empty
    // list.
    QCOMPARE(utenti::daModificare(cartella), (QStringList{"CLASSE1", "CLASSE2", "X"}));
    QCOMPARE(utenti::perMenu(m_cartella->filePath("manca"), false), QStringList{});

    // A name from the list addresses the existing file whatever its case.
    Trivanti stato;
    // percorsoProfilo returns an optional, dereferenced here because CLASSE2 is an accepted name.
    stato.FileProfilo = *utenti::percorsoProfilo(cartella, "CLASSE2");
    static_cast<Profilo &>(stato) = diversi();
    QVERIFY(stato.SaveProfile());
    QVERIFY(QDir(cartella).entryList({"*.ini"}, QDir::Files).contains("Classe2.ini"));
    QVERIFY(!QDir(cartella).entryList({"*.ini"}, QDir::Files).contains("CLASSE2.ini"));
    // The first five bytes, level 12 and a CR, show that diversi() went into the old file.
    QCOMPARE(leggi(m_cartella->filePath("Classe2.ini")).left(5), QByteArray(" 12 \r"));
}

// Names are judged as a whole. Empty names, names starting with a dot, names with separators or
// control characters, a lone half of a surrogate pair, and names made only of joiners, selectors,
// tags, marks or blanks are refused. The same characters are accepted inside a visible letter or
// emoji sequence.
void TestProfilo::unsafeUserNamesRefused_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("accettato");
    QTest::newRow("plain") << "Mario" << true;
    QTest::newRow("accents and blanks") << "Classe 2ª B" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("parent folder") << ".." << false;
    QTest::newRow("climbs out") << "../fuori" << false;
    QTest::newRow("separator") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("leading dot") << ".nascosto" << false;
    QTest::newRow("control character") << QString("a\tb") << false;
    // Judged by whole characters: one beyond U+FFFF is not two unknown halves.
    QTest::newRow("lone variation selector") << QString::fromUtf16(u"\uFE0F") << false;
    QTest::newRow("lone combining grapheme joiner") << QString::fromUtf16(u"\u034F") << false;
    QTest::newRow("lone zero-width joiner") << QString::fromUtf16(u"\u200D") << false;
    QTest::newRow("tag characters") << QString::fromUtf16(u"\U000E0041\U000E0042") << false;
    QTest::newRow("joiners and a direction mark")
        << QString::fromUtf16(u"\u200D\u200B\u202E") << false;
    QTest::newRow("only combining accents") << QString::fromUtf16(u"\u0301\u0300") << false;
    QTest::newRow("blanks and a selector") << QString::fromUtf16(u" \uFE0F\u3000") << false;
    QTest::newRow("half of a pair") << QString::fromUtf16(u"Luca\xD83D") << false;
    QTest::newRow("accent as a combining mark") << QString::fromUtf16(u"Nicole\u0300") << true;
    QTest::newRow("emoji with its selector") << QString::fromUtf16(u"\u2764\uFE0F") << true;
    // Joiners, selectors and tags inside an emoji sequence are part of what it shows.
    QTest::newRow("emoji joined by U+200D")
        << QString::fromUtf16(u"Anna\U0001F469\u200D\U0001F3EB") << true;
    QTest::newRow("flag of two regional letters")
        << QString::fromUtf16(u"Gio\U0001F1EE\U0001F1F9") << true;
    QTest::newRow("flag made with tags")
        << QString::fromUtf16(u"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074"
                              u"\U000E007F")
        << true;
    QTest::newRow("letter beyond U+FFFF") << QString::fromUtf16(u"\U0001D49Cnna") << true;
}

void TestProfilo::unsafeUserNamesRefused()
{
    QFETCH(QString, nome);
    QFETCH(bool, accettato);
    // A refused name gives no value; an accepted one gives the folder, a slash, the name unchanged
    // and ".ini".
    const auto file = utenti::percorsoProfilo("/profili", nome);
    QCOMPARE(file.has_value(), accettato);
    if (accettato)
        QCOMPARE(*file, "/profili/" + nome + ".ini");
}

QTEST_GUILESS_MAIN(TestProfilo)
#include "tst_profilo.moc"
