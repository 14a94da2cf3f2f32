/*
 * Tests the language menu. MLSFillMenuLanguages fills a form's menu with one item per .lng file in
 * the language folder, and LanguageItemClick switches the language and remembers the choice.
 * Before each test, init points the language folder at a new temporary directory, clears the
 * current language and the recorded boxes, and makes two forms that are not yet loaded. cleanup
 * destroys both forms. A message-box responder, installed once, records every box and answers OK,
 * so tests can check what would have been shown. Language files are copied from the folder named
 * by TRALVI_TEST_DATA, and LangSetting.ini in the language folder holds the remembered choice.
 */
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/formwidget.h"
#include "forms/label.h"
#include "languagemenu.h"
#include "languagesupport.h"
#include "messagebox.h"
#include "windowtesting.h"

#include <QAction>
#include <QColorDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A window with a title and one label; "FormMenu" also carries the language menu with its
// design item 0, whose click (as every program wires it) runs the shared click.
class TestForm : public Form
{
public:
    explicit TestForm(const QString &name) : Form(name) {}

protected:
    // Runs when the form loads. Every form gets a label named "Label1" whose caption a language
    // file can replace. Only "FormMenu" also gets the tagged menu and item 0. Each control goes
    // through addControl, so that w->control and w->members can find it later.
    FormWidget *createWidget() override
    {
        auto *w = new FormWidget(name());
        w->setWindowTitle(name());
        auto *label = new Label(w->clientArea());
        vbctl::setName(label, "Label1");
        label->setCaption("Nome");
        w->addControl(label);
        if (name() == "FormMenu") {
            QMenu *menu = w->menuBar()->addMenu("Lingua");
            vbctl::setName(menu, "mnuLanguages");
            vbctl::setTag(menu, "Multi-Language Support");
            w->addControl(menu);
            QAction *item = menu->addAction("mnuLanguage 0");
            vbctl::setName(item, "mnuLanguage", 0);
            vbctl::setTag(item, "Multi-Language Support");
            w->addControl(item);
            // The lambda captures the window, so the click updates this form's menu. Item 0
            // reports index 0 here, while items added later report through the callback given to
            // MLSFillMenuLanguages.
            QObject::connect(item, &QAction::triggered, w, [w] { LanguageItemClick(w, 0); });
        }
        return w;
    }
};

// QVERIFY inside a void helper only returns from the helper, but the failure is still recorded
// against the running test.
void copyLanguage(const QString &name, const QString &folder)
{
    QVERIFY(
        QFile::copy(qEnvironmentVariable("TRALVI_TEST_DATA") + "/" + name, folder + "/" + name));
}

// Gives an empty array when the file cannot be opened, so a LangSetting.ini that was never written
// fails the comparison instead of stopping the test.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestLanguageMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void oneItemPerLanguageFile();
    void checksTheLanguageOfLangSetting_data();
    void checksTheLanguageOfLangSetting();
    void noLanguageFileSaysSo();
    void unsafeFileNamesAreNotOffered();
    void clickTranslatesEveryWindowAndRemembers();
    void markupInALanguageNameShowsAsWritten();

private:
    QList<QAction *> items(const FormWidget *w) const;
    // Held by pointer so that each init replaces it with a new, empty folder; replacing it deletes
    // the previous one.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestForm> m_menu;
    std::unique_ptr<TestForm> m_other;
    // Every box shown since the last init, in order; filled by the responder set in initTestCase.
    QList<vb::MsgBoxCall> m_boxes;
};

void TestLanguageMenu::initTestCase()
{
    // The application name becomes the message box title, which noLanguageFileSaysSo checks.
    QCoreApplication::setApplicationName("Trivanti");
    // Without this, unloading the last form between tests would end the application.
    FormManager::setQuitWhenLastUnloaded(false);
    // The responder captures this object and stays installed for the whole run, answering every
    // box with OK instead of waiting for a user.
    vb::setMsgBoxResponder([this](const vb::MsgBoxCall &call) {
        m_boxes.append(call);
        return int(vb::vbOK);
    });
}

void TestLanguageMenu::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    setLanguageFolder(m_dir->path());
    // Clears the choice kept in memory, so a language picked in one test cannot carry into the
    // next.
    setCurrentLanguage(QString());
    m_boxes.clear();
    m_menu = std::make_unique<TestForm>("FormMenu");
    m_other = std::make_unique<TestForm>("frmAltro");
}

void TestLanguageMenu::cleanup()
{
    m_other.reset();
    m_menu.reset();
}

// members returns the "mnuLanguage" control array in index order. qobject_cast gives null for any
// member that is not an action.
QList<QAction *> TestLanguageMenu::items(const FormWidget *w) const
{
    QList<QAction *> out;
    for (QObject *o : w->members("mnuLanguage"))
        out.append(qobject_cast<QAction *>(o));
    return out;
}

void TestLanguageMenu::oneItemPerLanguageFile()
{
    copyLanguage("English.lng", m_dir->path());
    copyLanguage(QString::fromUtf16(u"Français.lng"), m_dir->path());
    m_menu->load();
    FormWidget *w = m_menu->widget();
    QList<int> clicked;
    // The callback only records which index was clicked, so this test can see the index without
    // translating anything.
    MLSFillMenuLanguages(w, [&](int k) { clicked.append(k); });
    const QList<QAction *> list = items(w);
    QCOMPARE(list.size(), 2);
    QCOMPARE(vbctl::caption(list.at(0)), QString("English"));
    QCOMPARE(vbctl::caption(list.at(1)), QString::fromUtf16(u"Français"));
    QVERIFY(list.at(1)->isVisible());
    // The new item follows item 0 in the menu and reports its own index.
    auto *menu = qobject_cast<QMenu *>(w->control("mnuLanguages"));
    // The two lists are equal, so item 0 was reused for the first file and the menu holds no other
    // action.
    QCOMPARE(menu->actions(), list);
    list.at(1)->trigger();
    QCOMPARE(clicked, QList<int>{1});
    // When language files exist, no message box is shown.
    QVERIFY(m_boxes.isEmpty());
}

void TestLanguageMenu::checksTheLanguageOfLangSetting_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<int>("checked");
    // The rows show that section and key names match whatever their case, and spaces around "="
    // are allowed. The value, however, must match an item caption exactly, so "english" checks
    // nothing. A value of -1 means no item is checked.
    QTest::newRow("second language") << QByteArray("[Language]\r\nCurrentLanguage=Fran\xE7"
                                                   "ais\r\n")
                                     << 1;
    QTest::newRow("first language")
        << QByteArray("[language]\r\ncurrentlanguage = English\r\n") << 0;
    QTest::newRow("other capitals match no item")
        << QByteArray("[Language]\r\nCurrentLanguage=english\r\n") << -1;
    QTest::newRow("no LangSetting.ini") << QByteArray() << -1;
}

void TestLanguageMenu::checksTheLanguageOfLangSetting()
{
    QFETCH(QByteArray, setting);
    QFETCH(int, checked);
    copyLanguage("English.lng", m_dir->path());
    copyLanguage(QString::fromUtf16(u"Français.lng"), m_dir->path());
    if (!setting.isEmpty()) {
        QFile f(m_dir->filePath("LangSetting.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(setting);
    }
    m_menu->load();
    MLSFillMenuLanguages(m_menu->widget(), {});
    const QList<QAction *> list = items(m_menu->widget());
    for (int k = 0; k < list.size(); ++k)
        QCOMPARE(list.at(k)->isChecked(), k == checked);
    // The current language comes from the file even when no item matches it, so it is empty only
    // when there is no LangSetting.ini.
    QCOMPARE(CurrentLanguage().isEmpty(), setting.isEmpty());
}

void TestLanguageMenu::noLanguageFileSaysSo()
{
    m_menu->load();
    MLSFillMenuLanguages(m_menu->widget(), {});
    // With an empty folder, exactly one box is shown, with style 0 and the application name as its
    // title.
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.at(0).prompt, QString::fromUtf16(u"Non è presente alcun file di linguaggio!"));
    QCOMPARE(m_boxes.at(0).style, 0);
    QCOMPARE(m_boxes.at(0).title, QString("Trivanti"));
    const QList<QAction *> list = items(m_menu->widget());
    // Item 0 is still the only member of the array; nothing was added.
    QCOMPARE(list.size(), 1);
    // The bare design item cannot be chosen: the menu shows nothing to pick.
    auto *menu = qobject_cast<QMenu *>(m_menu->widget()->control("mnuLanguages"));
    QVERIFY(std::none_of(menu->actions().cbegin(), menu->actions().cend(),
                         [](const QAction *a) { return a->isVisible() && a->isEnabled(); }));
    // Even triggered by code it changes nothing and writes nothing.
    list.at(0)->trigger();
    QVERIFY(!list.at(0)->isChecked());
    QCOMPARE(CurrentLanguage(), QString());
    QVERIFY(!QFile::exists(m_dir->filePath("LangSetting.ini")));
}

void TestLanguageMenu::unsafeFileNamesAreNotOffered()
{
    copyLanguage("English.lng", m_dir->path());
    // A tab in the name and a leading dot each keep a file out of the menu, so only English is
    // left.
    QVERIFY(QFile::copy(m_dir->filePath("English.lng"), m_dir->filePath("a\tb.lng")));
    QVERIFY(QFile::copy(m_dir->filePath("English.lng"), m_dir->filePath(".nascosta.lng")));
    m_menu->load();
    MLSFillMenuLanguages(m_menu->widget(), {});
    const QList<QAction *> list = items(m_menu->widget());
    QCOMPARE(list.size(), 1);
    QCOMPARE(vbctl::caption(list.at(0)), QString("English"));
}

void TestLanguageMenu::clickTranslatesEveryWindowAndRemembers()
{
    copyLanguage("English.lng", m_dir->path());
    copyLanguage(QString::fromUtf16(u"Français.lng"), m_dir->path());
    m_menu->load();
    m_other->load();
    FormWidget *w = m_menu->widget();
    MLSFillMenuLanguages(w, [w](int k) { LanguageItemClick(w, k); });
    QList<QAction *> list = items(w);
    QCOMPARE(list.size(), 2);
    // Item 0 is checked first, so the test can see that the switch does more than uncheck it.
    list.at(0)->setCheckable(true);
    list.at(0)->setChecked(true);

    list.at(1)->trigger();
    // The language left shows no empty box.
    QVERIFY(!list.at(0)->isCheckable());
    QVERIFY(list.at(1)->isChecked());
    QCOMPARE(CurrentLanguage(), QString::fromUtf16(u"Français"));
    // Qt's own dialogs switch too.
    QCOMPARE(QColorDialog().windowTitle(), QString::fromUtf16(u"Sélectionner une couleur"));
    QCOMPARE(m_other->widget()->windowTitle(), QString::fromUtf16(u"Autre fenêtre"));
    QCOMPARE(vbctl::caption(w->control("mnuLanguages")), QString("Langue"));
    // The choice is saved as a [Language] section with CRLF line ends, in the same form the
    // setting rows above are read.
    QCOMPARE(readFile(m_dir->filePath("LangSetting.ini")),
             QByteArray("[Language]\r\nCurrentLanguage=Fran\xE7"
                        "ais\r\n"));

    // Switching back re-translates every open form, including the labels and the menu caption, not
    // just the title.
    list.at(0)->trigger();
    QCOMPARE(CurrentLanguage(), QString("English"));
    QCOMPARE(QColorDialog().windowTitle(), QString("Select Color"));
    QCOMPARE(vbctl::caption(w->control("Label1")), QString("Name"));
    QCOMPARE(vbctl::caption(w->control("mnuLanguages")), QString("Language"));
    QCOMPARE(m_other->widget()->windowTitle(), QString("Other window"));
    QCOMPARE(vbctl::caption(m_other->widget()->control("Label1")), QString("Other label"));

    // The next start checks the item chosen last.
    m_menu->unload();
    // Clearing the choice kept in memory makes the refill read LangSetting.ini, just as a fresh
    // start would.
    setCurrentLanguage(QString());
    m_menu->load();
    MLSFillMenuLanguages(m_menu->widget(), {});
    list = items(m_menu->widget());
    QVERIFY(list.at(0)->isChecked());
    QVERIFY(!list.at(1)->isChecked());
}

void TestLanguageMenu::markupInALanguageNameShowsAsWritten()
{
    const QString markup = windowtesting::markupName();
    copyLanguage("English.lng", m_dir->path());
    QVERIFY(QFile::copy(m_dir->filePath("English.lng"), m_dir->filePath(markup + ".lng")));
    // The form is shown rather than only loaded, so that its menu can pop up and be drawn.
    m_menu->show();
    FormWidget *w = m_menu->widget();
    MLSFillMenuLanguages(w, [w](int k) { LanguageItemClick(w, k); });
    const QList<QAction *> list = items(w);
    // The file whose name contains markup becomes an item like any other, and sorts ahead of
    // English here.
    QCOMPARE(list.size(), 2);
    QCOMPARE(vbctl::caption(list.at(0)), markup);
    list.at(0)->trigger();
    QCOMPARE(CurrentLanguage(), markup);
    // The open menu shows the name in the menu's own colours, no word in red.
    auto *menu = qobject_cast<QMenu *>(w->control("mnuLanguages"));
    // Opening the popup makes Qt draw the item captions, so their rendering can be checked pixel
    // by pixel.
    menu->popup(w->mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(menu, windowtesting::kPatienceMs));
    QCOMPARE(windowtesting::redPixels(menu), 0);
    menu->hide();
}

QTEST_MAIN(TestLanguageMenu)
#include "tst_languagemenu.moc"
