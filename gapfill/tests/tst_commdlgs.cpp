/*
 * Drives ShowFileDialog and ShowFontDialog in two ways: against the real Qt dialogs, acted on by
 * quandoAperto once they are up, or through responders that stand in for the dialog and get the
 * request instead. The responders are set per test and cleared in cleanup, so a test that sets
 * none always meets the real dialog. The real-dialog tests check title, filters, the files listed,
 * column wording per language and how a typed size is rounded. The responder tests check which
 * font attributes are carried over to the widget and that a cancel leaves it as it was.
 */
#include "gapfill/ui/commdlgs.h"
#include "languagesupport.h"
#include "testfiles.h"

#include "fonts.h"
#include "realprogram.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <array>

#include <fcntl.h>
#include <sys/stat.h>

using namespace lacunetto;

// The open dialog and the font dialog: once each for real, the rest through the responders.
class TestCommDlgs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void openDialogForReal();
    void openDialogCancelled();
    void openDialogResponderSeesTheRequest();
    void openDialogColumnsInTheProgramsLanguage_data();
    void openDialogColumnsInTheProgramsLanguage();
    void fontDialogForReal_data();
    void fontDialogForReal();
    void sizeTypedInTheDialog_data();
    void sizeTypedInTheDialog();
    void fontChoice_data();
    void fontChoice();
    void fontDialogCancelledChangesNothing();

private:
    // Runs `azione` on the modal dialog of type D once it is shown.
    template <typename D> void quandoAperto(std::function<void(D *)> azione);
};

template <typename D> void TestCommDlgs::quandoAperto(std::function<void(D *)> azione)
{
    // The zero-delay timer runs the check from the event loop, so it can be set up before the
    // blocking Show call. Until the active modal widget is a D, it queues itself again, polling on
    // every pass of the loop.
    QTimer::singleShot(0, this, [this, azione] {
        auto *dialogo = qobject_cast<D *>(QApplication::activeModalWidget());
        if (!dialogo) {
            quandoAperto<D>(azione); // not shown yet
            return;
        }
        azione(dialogo);
    });
}

void TestCommDlgs::initTestCase()
{
    installFontSubstitutions();
}

void TestCommDlgs::cleanup()
{
    // Responders outlive the test that set them; clearing them after each one, passed or failed,
    // keeps the next test on the real dialogs unless it sets its own.
    setFileDialogResponder(nullptr);
    setFontDialogResponder(nullptr);
}

namespace {

// The names the dialog's list shows, once the folder has been read.
QStringList nomiMostrati(QFileDialog *dialogo)
{
    // The model reads the folder in the background, so rows are awaited for at most kPatienceMs.
    // With none by then, the list comes back empty and the caller's comparison fails rather than
    // hanging.
    auto *modello = dialogo->findChild<QFileSystemModel *>();
    const QModelIndex radice = modello->index(dialogo->directory().absolutePath());
    if (!QTest::qWaitFor([&] { return modello->rowCount(radice) > 0; }, RealProgram::kPatienceMs))
        return {};
    QStringList nomi;
    for (int r = 0; r < modello->rowCount(radice); ++r) {
        const QModelIndex i = modello->index(r, 0, radice);
        // Folders are left out, so "sotto" never counts; sorting makes the result independent of
        // the order the files were read in.
        if (!modello->isDir(i))
            nomi << modello->fileName(i);
    }
    nomi.sort();
    return nomi;
}

} // namespace

void TestCommDlgs::openDialogForReal()
{
    QTemporaryDir temp;
    // An upper-case .TXT, a .md and a folder: the expected listing holds only STORIA.TXT, so the
    // default filter must match the extension regardless of case and hide note.md.
    testfiles::writeFile(temp.filePath("STORIA.TXT"), "x");
    testfiles::writeFile(temp.filePath("note.md"), "x");
    QVERIFY(QDir(temp.path()).mkdir("sotto"));
    QWidget owner;
    owner.show();
    QString titolo, filtro;
    QStringList filtri, mostrati;
    bool restaAperto = false;
    QString avviso;
    quandoAperto<QFileDialog>([&](QFileDialog *d) {
        titolo = d->windowTitle();
        filtri = d->nameFilters();
        filtro = d->selectedNameFilter();
        mostrati = nomiMostrati(d);
        // A name that does not exist is refused with a message: the dialog stays.
        quandoAperto<QMessageBox>([&](QMessageBox *m) {
            avviso = m->text();
            m->accept();
        });
        auto *nome = d->findChild<QLineEdit *>("fileNameEdit");
        nome->setText("manca.txt");
        QTest::keyClick(nome, Qt::Key_Return);
        restaAperto = d->isVisible();
        nome->setText("STORIA.TXT");
        QTest::keyClick(nome, Qt::Key_Return);
    });
    const QString scelto = ShowFileDialog(&owner, "Open", temp.path());
    // The choice comes back as a full path inside the starting folder, not as the bare name typed.
    QCOMPARE(scelto, temp.filePath("STORIA.TXT"));
    QVERIFY(restaAperto);
    QVERIFY(avviso.contains("manca.txt"));
    QCOMPARE(titolo, QString("Open"));
    QCOMPARE(filtri, textFileFilters());
    QCOMPARE(filtro, QString("*.txt (*.txt)"));
    QCOMPARE(mostrati, QStringList{"STORIA.TXT"});
}

void TestCommDlgs::openDialogCancelled()
{
    QTemporaryDir temp;
    testfiles::writeFile(temp.filePath("storia.txt"), "x");
    QWidget owner;
    owner.show();
    quandoAperto<QFileDialog>([](QFileDialog *d) { d->reject(); });
    // A rejected dialog gives an empty string, which callers can tell from any chosen path.
    QCOMPARE(ShowFileDialog(&owner, "Open", temp.path()), QString());
}

void TestCommDlgs::openDialogResponderSeesTheRequest()
{
    FileDialogRequest visto;
    setFileDialogResponder([&](const FileDialogRequest &r) {
        visto = r;
        return QStringLiteral("/testi/a.txt");
    });
    // With a responder no dialog is shown, so a null owner and a folder that does not exist are
    // both fine here.
    QCOMPARE(ShowFileDialog(nullptr, "Open", "/testi"), QString("/testi/a.txt"));
    QCOMPARE(visto.title, QString("Open"));
    QCOMPARE(visto.folder, QString("/testi"));
    // The responder sees the same filter list the real dialog gets from textFileFilters, "*.txt"
    // first as the default.
    QCOMPARE(visto.filters, (QStringList{"*.txt (*.txt)", "Files di testo (*.*)"}));
}

void TestCommDlgs::openDialogColumnsInTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("lingua");
    QTest::addColumn<QStringList>("file"); // name, size, type, date
    QTest::addColumn<QStringList>("cartella");
    // The file holds "Il re\n", 6 bytes. The dates differ only in form: 3 December 2021 at 10:20
    // is "03/12/21 10:20" in Italian, day first with a 24-hour clock, and "12/3/21 10:20 AM" in
    // English.
    QTest::newRow("Italiano") << "Italiano"
                              << QStringList{"storia.txt", "6 byte", "Documento in testo semplice",
                                             "03/12/21 10:20"}
                              << QStringList{"sotto", "", "Cartella", "05/01/22 08:07"};
    QTest::newRow("English") << "English"
                             << QStringList{"storia.txt", "6 bytes", "plain text document",
                                            "12/3/21 10:20 AM"}
                             << QStringList{"sotto", "", "folder", "1/5/22 8:07 AM"};
}

// The detail view of the open dialog words sizes, kinds and dates in the program's language,
// whatever the system's.
void TestCommDlgs::openDialogColumnsInTheProgramsLanguage()
{
    QFETCH(QString, lingua);
    QFETCH(QStringList, file);
    QFETCH(QStringList, cartella);
    QTemporaryDir temp;
    testfiles::writeFile(temp.filePath("storia.txt"), "Il re\n");
    QVERIFY(QDir(temp.path()).mkdir("sotto"));
    // Modified at a known moment, the folder too.
    const auto modificato = [&](const QString &nome, QDateTime quando) {
        // UTIME_OMIT leaves the access time alone; only the modification time is set, in whole
        // seconds from a local date and time. The path is absolute, so AT_FDCWD plays no part.
        const std::array<timespec, 2> tempi{timespec{0, UTIME_OMIT},
                                            timespec{quando.toSecsSinceEpoch(), 0}};
        return ::utimensat(AT_FDCWD, QFile::encodeName(temp.filePath(nome)).constData(),
                           tempi.data(), 0) == 0;
    };
    QVERIFY(modificato("storia.txt", QDateTime(QDate(2021, 12, 3), QTime(10, 20))));
    QVERIFY(modificato("sotto", QDateTime(QDate(2022, 1, 5), QTime(8, 7))));
    // Set before the dialog opens so its columns take the language; set back to empty once
    // ShowFileDialog returns.
    setCurrentLanguage(lingua);
    QWidget owner;
    owner.show();
    QList<QStringList> righe;
    quandoAperto<QFileDialog>([&](QFileDialog *d) {
        // Closed whatever the checks find.
        const auto chiudi = qScopeGuard([d] { d->reject(); });
        auto *vista = d->findChild<QTreeView *>("treeView");
        QVERIFY(vista);
        // Collects the four columns of the row named `nome`; while the row is not listed yet it
        // gives an empty list, which QTRY keeps retrying.
        const auto riga = [&](const QString &nome) {
            QStringList testi;
            const QAbstractItemModel *m = vista->model();
            for (int r = 0; r < m->rowCount(vista->rootIndex()); ++r) {
                if (m->index(r, 0, vista->rootIndex()).data().toString() != nome)
                    continue;
                for (int c = 0; c < 4; ++c)
                    testi << m->index(r, c, vista->rootIndex()).data().toString();
            }
            return testi;
        };
        // The folder is read, and its details gathered, in the background.
        QTRY_COMPARE_WITH_TIMEOUT(riga("storia.txt"), file, RealProgram::kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(riga("sotto"), cartella, RealProgram::kPatienceMs);
    });
    ShowFileDialog(&owner, "Open", temp.path());
    setCurrentLanguage(QString());
}

void TestCommDlgs::fontDialogForReal_data()
{
    QTest::addColumn<bool>("accetta");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void TestCommDlgs::fontDialogForReal()
{
    QFETCH(bool, accetta);
    QWidget owner;
    owner.show();
    QLabel testo(&owner);
    // The starting font is bold and the one picked is not, so after OK bold is gone and after
    // Cancel it is still there.
    testo.setFont(QFont("arial", 12, QFont::Bold));
    quandoAperto<QFontDialog>([&](QFontDialog *d) {
        QFont f("DejaVu Sans", 14);
        f.setItalic(true);
        d->setCurrentFont(f);
        accetta ? d->accept() : d->reject();
    });
    // The return value says whether OK was pressed; only then does the label's font change.
    QCOMPARE(ShowFontDialog(&owner, &testo), accetta);
    QCOMPARE(testo.font().family(), accetta ? QString("DejaVu Sans") : QString("arial"));
    QCOMPARE(testo.font().pointSize(), accetta ? 14 : 12);
    QCOMPARE(testo.font().italic(), accetta);
    QVERIFY(testo.font().bold() != accetta);
}

void TestCommDlgs::sizeTypedInTheDialog_data()
{
    QTest::addColumn<QString>("scritto");
    QTest::addColumn<int>("punti"); // 0: refused
    // Halves go to the even neighbour: 10.5 to 10, 11.5 to 12, 72.5 to 72. Other fractions round
    // to the nearest size, so 9,7 gives 10. Only 6 to 72 are accepted.
    QTest::newRow("10.5 is 10") << "10.5" << 10;
    QTest::newRow("10,5 is 10") << "10,5" << 10;
    QTest::newRow("11.5 is 12") << "11.5" << 12;
    QTest::newRow("11,5 is 12") << "11,5" << 12;
    QTest::newRow("9,7 is 10") << "9,7" << 10;
    QTest::newRow("14") << "14" << 14;
    QTest::newRow("6, the smallest offered") << "6" << 6;
    QTest::newRow("72, the largest offered") << "72" << 72;
    QTest::newRow("72.5 is 72") << "72.5" << 72;
    QTest::newRow("5 is refused") << "5" << 0;
    QTest::newRow("73 is refused") << "73" << 0;
    QTest::newRow("105 is refused") << "105" << 0;
    QTest::newRow("0,4 is refused") << "0,4" << 0;
}

// The size typed in the real dialog: either decimal mark, rounded; the sample shows the size
// OK gives; a size the dialog does not offer leaves OK off and Enter does nothing.
void TestCommDlgs::sizeTypedInTheDialog()
{
    QFETCH(QString, scritto);
    QFETCH(int, punti);
    QWidget owner;
    owner.show();
    QLabel testo(&owner);
    testo.setFont(QFont("DejaVu Sans", 16));
    int campione = -1;
    bool okAttivo = false, restaAperto = false;
    QString mostrato;
    quandoAperto<QFontDialog>([&](QFontDialog *d) {
        QLineEdit *dimensione = nullptr;
        // The size box is taken to be the line edit carrying a validator; if several do, the last
        // found is used.
        for (auto *casella : d->findChildren<QLineEdit *>()) {
            if (casella->validator())
                dimensione = casella;
        }
        QVERIFY(dimensione);
        QCOMPARE(dimensione->text(), QString("16"));
        dimensione->setFocus();
        // Selecting all first makes the typed text replace the "16" the box opens with.
        dimensione->selectAll();
        QTest::keyClicks(dimensione, scritto);
        mostrato = dimensione->text();
        // Read before Enter, so the sample shows what OK would give while the dialog is still
        // open.
        campione = d->findChild<QLineEdit *>("qt_fontDialog_sampleEdit")->font().pointSize();
        okAttivo = d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled();
        QTest::keyClick(dimensione, Qt::Key_Return);
        restaAperto = d->isVisible();
        // A refused size leaves Enter without effect; rejecting here closes the dialog so
        // ShowFontDialog returns false.
        if (restaAperto)
            d->reject();
    });
    QCOMPARE(ShowFontDialog(&owner, &testo), punti > 0);
    QCOMPARE(mostrato, scritto);
    QCOMPARE(okAttivo, punti > 0);
    QCOMPARE(restaAperto, punti == 0);
    if (punti > 0)
        QCOMPARE(campione, punti);
    QCOMPARE(testo.font().pointSize(), punti > 0 ? punti : 16);
}

void TestCommDlgs::fontChoice_data()
{
    QTest::addColumn<QFont>("scelto");
    QTest::addColumn<int>("dimensione");
    QTest::addColumn<bool>("grassetto");
    // Builds the font a responder hands back, with strike-out always on so each row also checks it
    // is dropped.
    auto font = [](const QString &nome, double punti, int peso, bool corsivo, bool sottolineato) {
        QFont f(nome);
        f.setPointSizeF(punti);
        f.setWeight(QFont::Weight(peso));
        f.setItalic(corsivo);
        f.setUnderline(sottolineato);
        f.setStrikeOut(true); // never taken over
        return f;
    };
    QTest::newRow("10.5 points become 10")
        << font("Verdana", 10.5, 400, false, false) << 10 << false;
    QTest::newRow("11.5 points become 12")
        << font("Verdana", 11.5, 400, true, false) << 12 << false;
    // The bold rows draw the line between 600 and 700: 700 and 900 come back bold, 600 does not.
    QTest::newRow("weight 700 is bold") << font("Verdana", 14, 700, false, true) << 14 << true;
    QTest::newRow("weight 900 is bold") << font("Verdana", 9, 900, true, true) << 9 << true;
    QTest::newRow("weight 600 is not bold") << font("Verdana", 9, 600, false, false) << 9 << false;
    QTest::newRow("a face name of 40 characters comes back whole")
        << font("Una Famiglia Di Caratteri Molto Lunga 40", 12, 400, false, false) << 12 << false;
}

void TestCommDlgs::fontChoice()
{
    QFETCH(QFont, scelto);
    QFETCH(int, dimensione);
    QFETCH(bool, grassetto);
    // Bold, italic and underline are all on at the start, so each row shows which of them the
    // chosen font turns off.
    QFont iniziale("arial", 20);
    iniziale.setBold(true);
    iniziale.setItalic(true);
    iniziale.setUnderline(true);
    QLabel controllo;
    controllo.setFont(iniziale);
    QFont visto;
    setFontDialogResponder([&](const QFont &attuale) {
        visto = attuale;
        return scelto;
    });
    QVERIFY(ShowFontDialog(nullptr, &controllo));
    // The responder is given the label's current font, unchanged.
    QCOMPARE(visto, iniziale);
    const QFont f = controllo.font();
    QCOMPARE(f.family(), scelto.family());
    QCOMPARE(f.pointSize(), dimensione);
    QCOMPARE(f.bold(), grassetto);
    QCOMPARE(f.italic(), scelto.italic());
    QCOMPARE(f.underline(), scelto.underline());
    QVERIFY(!f.strikeOut());
}

void TestCommDlgs::fontDialogCancelledChangesNothing()
{
    QLabel controllo;
    const QFont iniziale("Verdana", 15);
    controllo.setFont(iniziale);
    // Returning nullopt is how a responder cancels: ShowFontDialog gives false and the font stays
    // exactly as set.
    setFontDialogResponder([](const QFont &) { return std::nullopt; });
    QVERIFY(!ShowFontDialog(nullptr, &controllo));
    QCOMPARE(controllo.font(), iniziale);
}

QTEST_MAIN(TestCommDlgs)
#include "tst_commdlgs.moc"
