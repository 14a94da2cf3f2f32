/*
 * Shows the splash and the menu in each language and checks each window once it is exposed: no
 * caption is cut and no control lies outside the window. A screenshot is saved, named after the
 * window and the row's language. windows_data gives one row per language. windows writes that
 * language into LangSetting.ini before the app is made, so the start reads the row's language.
 */
#include "numbers/ui/formavvio.h"
#include "numbers/ui/formmenu.h"
#include "numbers/ui/pomarelleapp.h"

#include "forms/formwidget.h"
#include "inifile.h"
#include "languagesupport.h"
#include "paths.h"
#include "programenvironment.h"
#include "windowtesting.h"

#include <QTest>

using namespace pomarelle;

using pomarelle::FormAvvio;
using pomarelle::FormMenu;
using pomarelle::PomarelleApp;

// The splash and the menu in both languages on the screen the test runs on: no caption cut,
// nothing outside its window.
class TestSchermateMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windows_data();
    void windows();
};

void TestSchermateMenu::windows_data()
{
    QTest::addColumn<QString>("lingua");
    QTest::newRow("Italiano") << "Italiano";
    QTest::newRow("English") << "English";
}

void TestSchermateMenu::windows()
{
    QFETCH(QString, lingua);
    // The language folder and the setting are prepared before makeApp and Main, which read them.
    ProgramEnvironment ambiente(QStringLiteral(TRALVI_PROGRAM_FOLDER));
    setLanguageFolder(ambiente.programFolder());
    QVERIFY(WriteIni(paths::join(ambiente.programFolder(), "LangSetting.ini"), "Language",
                     "CurrentLanguage", lingua));
    auto app =
        ambiente.makeApp<PomarelleApp>(std::make_unique<ScriptedRandom>(QList<float>{0.3f, 0.6f}));
    QVERIFY(Main(app->stato, {false, &GetLangString, &CurrentLanguage}));
    app->window<FormAvvio>().show();
    // Each screenshot name joins the window's name and the row's language, for example
    // FormAvvio-English.
    for (Form *f : QList<Form *>{&app->window<FormAvvio>(), &app->window<FormMenu>()}) {
        f->show();
        FormWidget *w = f->widget();
        QVERIFY(QTest::qWaitForWindowExposed(w, windowtesting::kPatienceMs));
        QCOMPARE(windowtesting::cutTexts(w), QStringList());
        QCOMPARE(windowtesting::controlsOutside(w), QStringList());
        QVERIFY(windowtesting::saveScreenshot(w, f->name() + "-" + lingua));
    }
    // The app is destroyed and pending events are flushed before the row ends, so no window of
    // this row is left for the next.
    app.reset();
    windowtesting::flushEvents();
}

QTEST_MAIN(TestSchermateMenu)
#include "tst_schermatemenu.moc"
