/*
 * Opens the splash, the menu or the settings window, each in its own fresh environment, on the
 * screen the test runs on. Once the previews are read, it checks that the window covers the whole
 * screen geometry, that no text is cut and that no control lies outside the window. It then saves
 * a screenshot named after the window and the all-archives flag.
 */
#include "memory/ui/formavvio.h"
#include "memory/ui/formconfigurazione.h"
#include "memory/ui/formmenu.h"
#include "memory/ui/vascorel2app.h"

#include "forms/formwidget.h"
#include "programenvironment.h"
#include "windowtesting.h"

#include <QPushButton>
#include <QTest>

using namespace vascorel2;

// The three windows on the screen the test runs on: whole screen, nothing cut, nothing off
// the window; screenshots on request.
class TestSchermate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windows_data();
    void windows();
};

void TestSchermate::windows_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("allArchives");
    QTest::newRow("splash") << "FormAvvio" << false;
    QTest::newRow("menu") << "FormMenu" << false;
    QTest::newRow("settings") << "FormConfigurazione" << false;
    QTest::newRow("settings, all archives") << "FormConfigurazione" << true;
}

void TestSchermate::windows()
{
    QFETCH(QString, window);
    QFETCH(bool, allArchives);
    ProgramEnvironment env(QStringLiteral(TRALVI_PROGRAM_FOLDER));
    auto app = env.makeApp<Vascorel2App>();
    app->stato.FillColorTables();
    // Set before the window is shown, so the settings window appears as it does with that setting.
    app->stato.UseAllArchives = allArchives;
    Form *f = nullptr;
    if (window == "FormAvvio")
        f = &app->window<FormAvvio>();
    else if (window == "FormMenu")
        f = &app->window<FormMenu>();
    else
        f = &app->window<FormConfigurazione>();
    f->show();
    windowtesting::flushEvents();
    FormWidget *w = f->widget();
    // The previews as the screen shows them once read.
    QVERIFY(windowtesting::picturesRead(w));
    QCOMPARE(w->geometry(), w->screen()->geometry());
    const QStringList tagliati = windowtesting::cutTexts(w);
    QVERIFY2(tagliati.isEmpty(), qPrintable(tagliati.join(' ')));
    const QStringList fuori = windowtesting::controlsOutside(w);
    QVERIFY2(fuori.isEmpty(), qPrintable(fuori.join(' ')));
    // For example, "vascorel2-FormConfigurazione-tutti" for the last row.
    QVERIFY(windowtesting::saveScreenshot(
        w, QStringLiteral("vascorel2-%1%2").arg(window, allArchives ? "-tutti" : "")));
    // The application is destroyed first, then pending events are run before the next row builds
    // its own environment.
    app.reset();
    windowtesting::flushEvents();
}

QTEST_MAIN(TestSchermate)
#include "tst_schermate.moc"
