/*
 * Checks TranslateForm, which sets a window's title, tag, captions, tool tips, menu texts and tab
 * texts from the current language's .lng file, keyed by control name and array index. initTestCase
 * points the language folder at the test data, and init makes English current before each test.
 * Tests that need other files write them to a temporary folder and restore the folder through a
 * scope guard. Window builds the same frmProva for every test. The checks cover partial and
 * missing files, text that looks like markup, deletion during translation, reading a large file
 * once, and odd files that are refused without being read through.
 */
#include "clsresize.h"
#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/label.h"
#include "inifile.h"
#include "languagesupport.h"
#include "oddfiles.h"
#include "testfiles.h"
#include "translateform.h"
#include "windowtesting.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <memory>

namespace {

// The test window "frmProva": a title, a label, an array of nine labels, two buttons, a
// check box, a menu, a tab control with a numeric tab count and a tab strip without one.
struct Window
{
    // The form is owned here, so deleting a Window deletes its form, as stopsWhenTheWindowGoesAway
    // relies on.
    std::unique_ptr<FormWidget> form = std::make_unique<FormWidget>(QStringLiteral("frmProva"));

    // Creates a control in the form's client area, names it (with an array index unless it is -1)
    // and registers it, so form->control finds it by name and index.
    template <typename T> T *add(const QString &name, int index = -1)
    {
        auto *control = new T(form->clientArea());
        vbctl::setName(control, name, index);
        form->addControl(control);
        return control;
    }

    Window()
    {
        form->setWindowTitle("Prova");
        form->resize(600, 400);
        add<Label>("Label1")->setCaption("Nome");
        // Label3 is a control array of nine, indexes 0 to 8, whose design captions are their own
        // numbers.
        for (int i = 0; i < 9; ++i)
            add<Label>("Label3", i)->setCaption(QString::number(i));
        auto *command1 = add<QPushButton>("Command1");
        command1->setText("Esci");
        vbctl::setToolTip(command1, "Esce dal programma");
        add<QPushButton>("Command2")->setText("Avanti");
        auto *check = add<QCheckBox>("Check1");
        // The language file replaces this tag with @LT, which the resizer test then relies on.
        vbctl::setTag(check, "Multi-Language Support");
        // All four measures are set to 1500, the base that the resizer test compares against.
        for (int i = 0; i < 4; ++i)
            vbctl::setMeasure(check, vbctl::Measure(i), 1500);

        // The menu and its item are registered as controls too, so translation reaches mnuFile and
        // mnuEsci.
        QMenu *file = form->menuBar()->addMenu("Archivio");
        vbctl::setName(file, "mnuFile");
        form->addControl(file);
        QAction *quit = file->addAction("Esci");
        vbctl::setName(quit, "mnuEsci");
        form->addControl(quit);

        auto *tabs = add<QTabWidget>("Schede");
        for (const char *t : {"Uno", "Due", "Tre"})
            tabs->addTab(new QWidget, t);
        // The Tabs property gives Schede a tab count. Striscia has none, so its tab keeps the
        // design text.
        tabs->setProperty("Tabs", 3);
        auto *strip = add<QTabWidget>("Striscia");
        strip->addTab(new QWidget, "Colori");
    }

    QString caption(const QString &name, int index = -1) const
    {
        // Reads the caption through vbctl, whatever kind of control it is.
        return vbctl::caption(form->control(name, index));
    }
};

} // namespace

class TestTranslateForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void translatesEveryText();
    void controlArrayUsesIndexedKeys();
    void missingKeysKeepTheFirstLanguage();
    void missingFileChangesNothing_data();
    void missingFileChangesNothing();
    void untitledWindowStaysUntitled();
    void tagFromTheLanguageFileGuidesTheResizer();
    void stopsWhenTheWindowGoesAway();
    void textsThatLookLikeMarkupShowAsWritten();
    void largeLanguageFileIsReadOnce();
    void oddLanguageFileKeepsTheDesignTexts_data();
    void oddLanguageFileKeepsTheDesignTexts();
};

void TestTranslateForm::initTestCase()
{
    // The check below stops the run early when this folder lacks English.lng.
    setLanguageFolder(qEnvironmentVariable("TRALVI_TEST_DATA"));
    QVERIFY(QFileInfo::exists(languageFolder() + "/English.lng"));
}

void TestTranslateForm::init()
{
    // Each test starts from English, since some switch to French or to a language with no file.
    setCurrentLanguage("English");
}

void TestTranslateForm::translatesEveryText()
{
    Window w;
    TranslateForm(w.form.get());
    QCOMPARE(w.form->windowTitle(), QString("Test window"));
    QCOMPARE(vbctl::tag(w.form.get()), QString("finestra"));
    QCOMPARE(w.caption("Label1"), QString("Name"));
    QCOMPARE(w.caption("Command1"), QString::fromUtf16(u"Exit – €"));
    QCOMPARE(vbctl::toolTip(w.form->control("Command1")), QString("Leave the program"));
    // An empty value leaves the design text.
    QCOMPARE(w.caption("Command2"), QString("Avanti"));
    QCOMPARE(w.caption("mnuFile"), QString("File"));
    QCOMPARE(w.caption("mnuEsci"), QString("Quit"));
    // Tabs of a control with a tab count take every value, also an empty one; a strip
    // without a tab count keeps its design texts.
    auto *tabs = qobject_cast<QTabWidget *>(w.form->control("Schede"));
    QCOMPARE(tabs->tabText(0), QString("First"));
    QCOMPARE(tabs->tabText(1), QString());
    QCOMPARE(tabs->tabText(2), QString("Third"));
    QCOMPARE(qobject_cast<QTabWidget *>(w.form->control("Striscia"))->tabText(0),
             QString("Colori"));
}

void TestTranslateForm::controlArrayUsesIndexedKeys()
{
    Window w;
    TranslateForm(w.form.get());
    const QStringList expected = {"zero", "one", "two",   "three", "four",
                                  "five", "six", "seven", "eight"};
    for (int i = 0; i < 9; ++i)
        QCOMPARE(w.caption("Label3", i), expected.at(i));
}

void TestTranslateForm::missingKeysKeepTheFirstLanguage()
{
    Window w;
    TranslateForm(w.form.get());
    // On the second pass, keys missing from the French file keep the English texts from the first
    // pass, not the Italian design texts.
    setCurrentLanguage(QString::fromUtf16(u"Français"));
    TranslateForm(w.form.get());
    // The window's own keys are always assigned: a missing title key empties the title.
    QCOMPARE(w.form->windowTitle(), QString());
    QCOMPARE(vbctl::tag(w.form.get()), QString());
    QCOMPARE(w.caption("Label1"), QString("Name"));
    // Label3(4) has a French key, while Label3(5) keeps its English text.
    QCOMPARE(w.caption("Label3", 4), QString("quatre"));
    QCOMPARE(w.caption("Label3", 5), QString("five"));
    QCOMPARE(w.caption("Command1"), QString::fromUtf16(u"Quitter – à bientôt"));
    QCOMPARE(vbctl::toolTip(w.form->control("Command1")), QString("Leave the program"));
    QCOMPARE(qobject_cast<QTabWidget *>(w.form->control("Schede"))->tabText(0), QString());
}

void TestTranslateForm::missingFileChangesNothing_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("no such file") << "Deutsch";
    // An empty language name behaves like a language whose file is missing.
    QTest::newRow("no language") << "";
}

void TestTranslateForm::missingFileChangesNothing()
{
    QFETCH(QString, language);
    Window w;
    // A design tag set by hand shows that, with no file read, even the window's own keys are left
    // alone.
    vbctl::setTag(w.form.get(), "design");
    setCurrentLanguage(language);
    TranslateForm(w.form.get());
    QCOMPARE(w.form->windowTitle(), QString("Prova"));
    QCOMPARE(vbctl::tag(w.form.get()), QString("design"));
    QCOMPARE(w.caption("Label1"), QString("Nome"));
    QCOMPARE(qobject_cast<QTabWidget *>(w.form->control("Schede"))->tabText(1), QString("Due"));
}

void TestTranslateForm::untitledWindowStaysUntitled()
{
    Window w;
    // An empty title stays empty even though English.lng has a title key, while the other texts
    // are still translated.
    w.form->setWindowTitle(QString());
    TranslateForm(w.form.get());
    QCOMPARE(w.form->windowTitle(), QString());
    QCOMPARE(w.caption("Label1"), QString("Name"));
}

void TestTranslateForm::tagFromTheLanguageFileGuidesTheResizer()
{
    Window w;
    QObject *check = w.form->control("Check1");
    TranslateForm(w.form.get());
    QCOMPARE(vbctl::tag(check), QString("@LT"));
    // After the form grows from 600 x 400 to 1200 x 800 pixels, @LT makes the resizer scale only
    // Left and Top, by the ratio of the scale sizes, while Width and Height stay at 1500.
    clsResize resizer;
    resizer.setSourceForm(w.form.get());
    resizer.ResizeControls();
    // The scale sizes before growing are the divisors for the expected Left and Top.
    const double width = w.form->scaleWidth(), height = w.form->scaleHeight();
    w.form->resize(1200, 800);
    resizer.ResizeControls();
    QCOMPARE(vbctl::measure(check, vbctl::Measure::Left), 1500 * w.form->scaleWidth() / width);
    QCOMPARE(vbctl::measure(check, vbctl::Measure::Top), 1500 * w.form->scaleHeight() / height);
    QCOMPARE(vbctl::measure(check, vbctl::Measure::Width), 1500.0);
    QCOMPARE(vbctl::measure(check, vbctl::Measure::Height), 1500.0);
}

void TestTranslateForm::stopsWhenTheWindowGoesAway()
{
    // Allocated on the heap so that the timer below can delete it during translation.
    auto *w = new Window;
    bool gone = false;
    // A zero-delay timer fires only when TranslateForm lets events run, so gone being true shows
    // that it did.
    QTimer::singleShot(0, [w, &gone] {
        delete w;
        gone = true;
    });
    TranslateForm(w->form.get());
    // The window went away while it was being translated, after its first control.
    QVERIFY(gone);
}

void TestTranslateForm::textsThatLookLikeMarkupShowAsWritten()
{
    const QString markup = windowtesting::markupName();
    QTemporaryDir folder;
    const QString file = folder.filePath("Markup.lng");
    // Each key in Markup.lng's frmProva section gets the markup-like text: title, label, button
    // caption and tool tip, check box, menu item and first tab.
    for (const char *key :
         {"frmProva.Caption", "Label1.Caption", "Command1.Caption", "Command1.ToolTipText",
          "Check1.Caption", "mnuEsci.Caption", "Schede.TabCaption(0)"})
        QVERIFY(WriteIni(file, "frmProva", key, markup));
    const QString before = languageFolder();
    // However the test ends, this restores the language folder and hides any tool tip, so later
    // tests see the test data again.
    const auto restore = qScopeGuard([&] {
        QToolTip::hideText();
        setLanguageFolder(before);
    });
    setLanguageFolder(folder.path());
    setCurrentLanguage("Markup");
    Window w;
    TranslateForm(w.form.get());
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get(), windowtesting::kPatienceMs));

    QCOMPARE(w.form->windowTitle(), markup);
    for (const char *name : {"Command1", "Check1", "mnuEsci"})
        QCOMPARE(w.caption(name), markup);
    QCOMPARE(qobject_cast<QTabWidget *>(w.form->control("Schede"))->tabText(0), markup);

    auto *label = qobject_cast<QLabel *>(w.form->control("Label1"));
    // Enlarged to 600 x 200 pixels, so the whole text can be drawn before it is read back.
    label->resize(600, 200);
    QCOMPARE(windowtesting::plainText(label), markup);
    QCOMPARE(windowtesting::redPixels(label), 0);

    auto *button = qobject_cast<QWidget *>(w.form->control("Command1"));
    QCOMPARE(vbctl::toolTip(button), markup);
    QLabel *tip = windowtesting::showToolTip(button);
    QVERIFY(tip);
    QCOMPARE(windowtesting::shownText(tip), markup);
    // One line of the usual size, nothing in red.
    QCOMPARE(windowtesting::redPixels(tip), 0);
    QVERIFY(tip->height() < 2 * tip->fontMetrics().height() + 12);
}

namespace {

// Bytes past which a translation has read more than one look at its language file.
constexpr qint64 kSlack = 64 * 1024;

// Failure text giving how many bytes a translation read.
QString readMessage(qint64 bytes)
{
    return QStringLiteral("%1 bytes read").arg(bytes);
}

} // namespace

// A language file of 1 MB is scanned line by line, and read once for every window translated
// while it stays as it is.
void TestTranslateForm::largeLanguageFileIsReadOnce()
{
    // Each padding line is ';', up to 97 'p' and CRLF, 100 bytes at most. When fewer than 100
    // bytes remain, the line shrinks to fill them, so the file ends at exactly 1 MiB, as the size
    // check confirms.
    const qint64 size = 1024 * 1024;
    QByteArray text = testfiles::readFile(languageFolder() + "/English.lng");
    while (text.size() < size)
        text += ";" + QByteArray(std::min<qint64>(97, size - text.size() - 3), 'p') + "\r\n";
    QTemporaryDir folder;
    testfiles::writeFile(folder.filePath("Grande.lng"), text);
    QCOMPARE(QFileInfo(folder.filePath("Grande.lng")).size(), size);
    const QString before = languageFolder();
    const auto restore = qScopeGuard([&] { setLanguageFolder(before); });
    setLanguageFolder(folder.path());
    setCurrentLanguage("Grande");

    Window first, second;
    // The growth of oddfiles::bytesRead across each call is what that translation read.
    const qint64 start = oddfiles::bytesRead();
    TranslateForm(first.form.get());
    const qint64 once = oddfiles::bytesRead() - start;
    TranslateForm(second.form.get());
    const qint64 twice = oddfiles::bytesRead() - start;
    // The first pass may read the file once plus kSlack (64 KiB). The second must stay under 64
    // KiB, since the file has not changed.
    QVERIFY2(once < size + kSlack, qPrintable(readMessage(once)));
    QVERIFY2(twice - once < kSlack, qPrintable(readMessage(twice - once)));
    // Both windows get the same English texts, so the second pass still found every key.
    for (const Window *w : {&first, &second}) {
        QCOMPARE(w->form->windowTitle(), QString("Test window"));
        QCOMPARE(w->caption("Label1"), QString("Name"));
        QCOMPARE(w->caption("Label3", 8), QString("eight"));
        QCOMPARE(w->caption("mnuEsci"), QString("Quit"));
    }
}

void TestTranslateForm::oddLanguageFileKeepsTheDesignTexts_data()
{
    // Rows of odd file kinds from oddfiles, plus one file a single byte over ini::kMaxFileBytes.
    oddfiles::addRows();
    QTest::newRow("a byte past the bound") << "past";
}

// A language file that is no file of ours gives no text at all: the window keeps its design
// texts, its title included, and nothing but a few bytes is read.
void TestTranslateForm::oddLanguageFileKeepsTheDesignTexts()
{
    QFETCH(QString, kind);
    const QByteArray english = testfiles::readFile(languageFolder() + "/English.lng");
    QTemporaryDir folder;
    const QString file = folder.filePath("Grande.lng");
    // For "past", the English text is padded with ';' to exactly kMaxFileBytes + 1 bytes. The
    // other kinds are written from the English text by oddfiles::make, and a failure stops the
    // row.
    if (kind == "past")
        testfiles::writeFile(file,
                             english + QByteArray(ini::kMaxFileBytes + 1 - english.size(), ';'));
    else
        QVERIFY(oddfiles::make(kind, file, english));
    const QString before = languageFolder();
    const auto restore = qScopeGuard([&] { setLanguageFolder(before); });
    setLanguageFolder(folder.path());
    setCurrentLanguage("Grande");

    Window w;
    // The peak is reset and read just before translating, so the growth below belongs to this
    // translation alone.
    QVERIFY(oddfiles::resetPeak());
    const long peak = oddfiles::peakMegabytes();
    const qint64 start = oddfiles::bytesRead();
    TranslateForm(w.form.get());
    // Fewer than 64 KiB read means the file was refused before being read through.
    QVERIFY2(oddfiles::bytesRead() - start < kSlack,
             qPrintable(readMessage(oddfiles::bytesRead() - start)));
    // Nothing near the file's size was held either.
    QCOMPARE_LT(oddfiles::peakMegabytes() - peak, 4);
    // Prova, 8 and Due are the design texts that Window set.
    QCOMPARE(w.form->windowTitle(), QString("Prova"));
    QCOMPARE(w.caption("Label1"), QString("Nome"));
    QCOMPARE(w.caption("Label3", 8), QString("8"));
    QCOMPARE(qobject_cast<QTabWidget *>(w.form->control("Schede"))->tabText(1), QString("Due"));
}

QTEST_MAIN(TestTranslateForm)
#include "tst_translateform.moc"
