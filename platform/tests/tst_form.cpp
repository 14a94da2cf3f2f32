#include "forms/controls.h"
#include "forms/designtable.h"
#include "forms/dialogfocus.h"
#include "forms/form.h"
#include "forms/formwidget.h"
#include "messagebox.h"
#include "vbtimer.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

QStringList events;

// A form that logs its events and keeps a variable of its own across loads.
class LogForm : public Form
{
public:
    explicit LogForm(const QString &name) : Form(name) {}
    int loads = 0;
    std::function<void()> onActivateDo;

protected:
    FormWidget *createWidget() override
    {
        auto *w = new FormWidget(name());
        w->resize(200, 150);
        return w;
    }
    void onLoad() override
    {
        ++loads;
        events << name() + QStringLiteral(" Load");
    }
    void onActivate() override
    {
        events << name() + QStringLiteral(" Activate");
        if (onActivateDo)
            onActivateDo();
    }
    void onDeactivate() override { events << name() + QStringLiteral(" Deactivate"); }
    void onUnload() override { events << name() + QStringLiteral(" Unload"); }
};

// A form with two text boxes under a menu bar whose first item opens a box.
class BoxForm : public Form
{
public:
    using Form::Form;
    std::function<void()> openBox;
    QLineEdit *first = nullptr, *second = nullptr;

protected:
    FormWidget *createWidget() override
    {
        auto *w = new FormWidget(name());
        w->resize(300, 200);
        design::buildMenus(w, {{.name = "mnuInformazioni", .caption = "Informazioni"},
                               {.name = "mnuEsci", .caption = "Esci"}});
        first = new QLineEdit(w->clientArea());
        second = new QLineEdit(w->clientArea());
        second->move(0, 40);
        connect(qobject_cast<QAction *>(w->control(QStringLiteral("mnuInformazioni"))),
                &QAction::triggered, this, [this] { openBox(); });
        return w;
    }
};

// Escape on the box that is about to open, once it is up.
void escapeTheBox()
{
    QTimer::singleShot(0, [] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        QTest::keyClick(box, Qt::Key_Escape);
    });
}

// Runs the events posted so far: a request to quit posted before has been handled then.
void runPostedEvents()
{
    bool done = false;
    QTimer::singleShot(0, [&done] { done = true; });
    QTRY_VERIFY_WITH_TIMEOUT(done, windowtesting::kPatienceMs);
}

} // namespace

class TestForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { returnFocusAfterDialogs(); }
    void init()
    {
        events.clear();
        m_quits = 0;
        FormManager::setQuitHandler([this] { ++m_quits; });
    }
    void cleanup()
    {
        for (Form *f : FormManager::loadedForms())
            f->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        vb::setMsgBoxResponder(nullptr);
    }

    void activationSequence()
    {
        LogForm a(QStringLiteral("A")), b(QStringLiteral("B")), c(QStringLiteral("C"));
        a.show();
        QCOMPARE(events, QStringList({"A Load", "A Activate"}));
        QCOMPARE(FormManager::activeForm(), &a);

        // A shows B and unloads itself: only B is activated.
        events.clear();
        b.show();
        a.unload();
        QCOMPARE(events, QStringList({"B Load", "A Deactivate", "B Activate", "A Unload"}));
        QCOMPARE(FormManager::activeForm(), &b);

        // A modal C from B: closing it activates B again before showModal() returns.
        events.clear();
        c.onActivateDo = [&] {
            vb::setMsgBoxResponder([](const vb::MsgBoxCall &) { return int(vb::vbOK); });
            // A message box changes nothing.
            vb::MsgBox(QStringLiteral("ciao"), 64);
            QTimer::singleShot(0, &c, [&] { c.unload(); });
        };
        c.showModal();
        events << QStringLiteral("returned");
        QCOMPARE(events, QStringList({"C Load", "B Deactivate", "C Activate", "C Unload",
                                      "B Activate", "returned"}));

        // Unloading the last form asks to quit, once control is back in the event loop.
        events.clear();
        b.unload();
        QCOMPARE(events, QStringList({"B Unload"}));
        QCOMPARE(FormManager::activeForm(), nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(m_quits, 1, windowtesting::kPatienceMs);
    }

    void unloadThenShowKeepsProgram()
    {
        LogForm a(QStringLiteral("A")), b(QStringLiteral("B"));
        a.show();
        a.unload();
        b.show();
        runPostedEvents();
        QCOMPARE(m_quits, 0);
        QCOMPARE(FormManager::activeForm(), &b);
    }

    void hidingActivatesPrevious()
    {
        LogForm a(QStringLiteral("A")), b(QStringLiteral("B"));
        a.show();
        b.show();
        events.clear();
        b.hide();
        QCOMPARE(events, QStringList({"B Deactivate", "A Activate"}));
        // Showing again an already active form changes nothing.
        events.clear();
        a.show();
        QCOMPARE(events, QStringList());
    }

    void realMessageBoxChangesNothing()
    {
        LogForm a(QStringLiteral("A"));
        a.show();
        events.clear();
        // Answer the box the way a user would: a click on its button.
        QTimer::singleShot(20, [] {
            if (QWidget *box = QApplication::activeModalWidget()) {
                QTest::mouseClick(box, Qt::LeftButton);
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        QCOMPARE(vb::MsgBox(QStringLiteral("Vuoi uscire?"), 64, QStringLiteral("Trivanti")),
                 int(vb::vbOK));
        runPostedEvents();
        QCOMPARE(events, QStringList());
        QCOMPARE(FormManager::activeForm(), &a);
    }

    void quitAsksTheHandler()
    {
        FormManager::quit();
        QCOMPARE(m_quits, 1);
    }

    void reloadKeepsFormVariables()
    {
        LogForm a(QStringLiteral("A"));
        a.show();
        QPointer<FormWidget> first = a.widget();
        a.unload();
        QVERIFY(!a.isLoaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        a.show();
        QCOMPARE(a.loads, 2);
        QVERIFY(a.widget() != nullptr);
        QCOMPARE(FormManager::loadedForms(), QList<Form *>({&a}));
    }

    void loadedFormsInLoadOrder()
    {
        LogForm a(QStringLiteral("A")), b(QStringLiteral("B")), c(QStringLiteral("C"));
        b.load();
        a.show();
        c.load();
        QCOMPARE(FormManager::loadedForms(), QList<Form *>({&b, &a, &c}));
        QCOMPARE(events, QStringList({"B Load", "A Load", "A Activate", "C Load"}));
    }

    void nothingOfAnUnloadedFormRuns()
    {
        LogForm a(QStringLiteral("A"));
        a.show();
        FormWidget *w = a.widget();
        auto *timer = new VbTimer(w);
        timer->setInterval(1);
        timer->setEnabled(true);
        int ticks = 0;
        connect(timer, &VbTimer::timeout, [&] { ++ticks; });
        QSignalSpy keys(w, &FormWidget::keyUp);
        a.unload();
        // Still there until the event loop frees it, but silent.
        QVERIFY(!timer->isRunning());
        QTest::keyClick(w, Qt::Key_Space);
        QCOMPARE(keys.count(), 0);
        // A timer started after it, and longer: it would have ticked by the time this one has.
        bool later = false;
        QTimer::singleShot(10, [&later] { later = true; });
        QTRY_VERIFY_WITH_TIMEOUT(later, windowtesting::kPatienceMs);
        QCOMPARE(ticks, 0);
    }

    void closeButtonUnloads()
    {
        LogForm a(QStringLiteral("A"));
        a.show();
        a.widget()->close();
        QVERIFY(!a.isLoaded());
        QVERIFY(events.contains(QStringLiteral("A Unload")));
    }

    void clickIntoOtherFormActivatesIt()
    {
        LogForm a(QStringLiteral("A")), b(QStringLiteral("B"));
        a.show();
        b.show();
        events.clear();
        QTest::mouseClick(a.widget()->clientArea(), Qt::LeftButton);
        QCOMPARE(events, QStringList({"B Deactivate", "A Activate"}));
    }

    void menuBarBoxGivesTheKeyboardBack_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("message box") << "message box";
        QTest::newRow("dialog that names no window") << "dialog";
        QTest::newRow("modal form") << "form";
    }

    // Alt, Enter on the menu bar's item that opens a box, Escape on the box: the control that
    // had the keyboard before Alt has it again, not the bar.
    void menuBarBoxGivesTheKeyboardBack()
    {
        QFETCH(QString, box);
        BoxForm a(QStringLiteral("A"));
        LogForm modal(QStringLiteral("B"));
        a.openBox = [&] {
            if (box == QLatin1String("message box")) {
                escapeTheBox();
                vb::MsgBox(QStringLiteral("Informazioni"), 64);
            } else if (box == QLatin1String("dialog")) {
                QDialog dialog;
                escapeTheBox();
                dialog.exec();
            } else {
                QTimer::singleShot(0, &modal, [&] { modal.unload(); });
                modal.showModal();
            }
        };
        a.show();
        QVERIFY(QTest::qWaitForWindowActive(a.widget(), windowtesting::kPatienceMs));
        a.second->setFocus();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), a.second,
                                  windowtesting::kPatienceMs);

        QTest::keyClick(a.second, Qt::Key_Alt);
        QMenuBar *bar = a.widget()->menuBar();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), bar, windowtesting::kPatienceMs);
        QTest::keyClick(bar, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), a.widget(),
                                  windowtesting::kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), a.second,
                                  windowtesting::kPatienceMs);
        QCOMPARE(bar->activeAction(), nullptr);
    }

    // A window that previews keys sees none of those that walk its menu bar.
    void menuBarKeysAreNotPreviewed()
    {
        BoxForm a(QStringLiteral("A"));
        a.openBox = [] {};
        a.show();
        QVERIFY(QTest::qWaitForWindowActive(a.widget(), windowtesting::kPatienceMs));
        a.widget()->setKeyPreview(true);
        a.second->setFocus();
        QSignalSpy down(a.widget(), &FormWidget::keyDown);
        QTest::keyClick(a.second, Qt::Key_Alt);
        QMenuBar *bar = a.widget()->menuBar();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), bar, windowtesting::kPatienceMs);
        QTest::keyClick(bar, Qt::Key_Right);
        QTest::keyClick(bar, Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), a.second,
                                  windowtesting::kPatienceMs);
        // Then the window's own keys again.
        QTest::keyClick(a.second, Qt::Key_Space);
        QList<int> codes;
        for (const QList<QVariant> &d : down)
            codes << d.at(0).toInt();
        // Alt (18) on the text box, before the bar takes the keyboard, and Space (32).
        QCOMPARE(codes, QList<int>({18, 32}));
    }

    // The window's first key after the menu bar's last is previewed, also where the new event
    // takes the old one's place in memory, as events made in turn on the stack do.
    void keyInTheBarsKeysPlaceIsPreviewed()
    {
        BoxForm a(QStringLiteral("A"));
        int opened = 0;
        a.openBox = [&opened] { ++opened; };
        a.show();
        QVERIFY(QTest::qWaitForWindowActive(a.widget(), windowtesting::kPatienceMs));
        a.widget()->setKeyPreview(true);
        a.second->setFocus();
        QTest::keyClick(a.second, Qt::Key_Alt);
        QMenuBar *bar = a.widget()->menuBar();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), bar, windowtesting::kPatienceMs);
        QSignalSpy down(a.widget(), &FormWidget::keyDown);
        std::optional<QKeyEvent> key;
        // Enter on the bar's first item: the bar takes it.
        key.emplace(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        key->setTimestamp(1000);
        QApplication::sendEvent(bar, &*key);
        QCOMPARE(opened, 1);
        key.reset();
        key.emplace(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        key->setTimestamp(1400);
        QApplication::sendEvent(a.widget(), &*key);
        QCOMPARE(down.size(), 1);
        QCOMPARE(down.at(0).at(0).toInt(), 32);
    }

    void typedControlLookup()
    {
        LogForm a(QStringLiteral("A"));
        QCOMPARE(a.ctl(QStringLiteral("Label1")), nullptr); // unloaded
        a.load();
        auto *label = new QLabel(a.widget()->clientArea());
        vbctl::setName(label, QStringLiteral("Label1"));
        a.widget()->addControl(label);
        auto *button = new QPushButton(a.widget()->clientArea());
        vbctl::setName(button, QStringLiteral("Command1"), 2);
        a.widget()->addControl(button);

        QCOMPARE(a.ctl<QLabel>(QStringLiteral("label1")), label);
        QCOMPARE(a.ctl(QStringLiteral("Label1")), label);
        QCOMPARE(a.ctl<QPushButton>(QStringLiteral("Label1")), nullptr); // another kind
        QCOMPARE(a.ctl<QPushButton>(QStringLiteral("Command1"), 2), button);
        QCOMPARE(a.ctl<QPushButton>(QStringLiteral("Command1")), nullptr); // no member given
        QCOMPARE(a.ctl<QPushButton>(QStringLiteral("Command1"), 1), nullptr);
        a.unload();
        QCOMPARE(a.ctl(QStringLiteral("Label1")), nullptr);
    }

private:
    int m_quits = 0;
};

QTEST_MAIN(TestForm)
#include "tst_form.moc"
