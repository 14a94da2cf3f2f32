#include "memory/ui/formconfigurazione.h"
#include "memory/ui/formmenu.h"
#include "memory/ui/vascorel2app.h"

#include "forms/formwidget.h"
#include "programenvironment.h"
#include "smallfilesystem.h"
#include "testfiles.h"
#include "windowtesting.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace vascorel2;

// Settings that cannot be saved: the settings window says so once a run, and the program goes
// on with the settings it holds.
class TestSalvataggio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstFailedSaveIsReportedOnce_data();
    void firstFailedSaveIsReportedOnce();
};

void TestSalvataggio::firstFailedSaveIsReportedOnce_data()
{
    QTest::addColumn<bool>("collegamento");
    // Mounted read-only: no one can write there, root neither.
    QTest::newRow("read-only settings folder") << false;
    QTest::newRow("settings file a link") << true;
}

void TestSalvataggio::firstFailedSaveIsReportedOnce()
{
    QFETCH(bool, collegamento);
    ProgramEnvironment env(QStringLiteral(TRALVI_PROGRAM_FOLDER));
    const QByteArray vecchio = " 255 \r\n 3\r\n 7\r\nfalso\r\n";
    QVERIFY(QDir().mkpath(env.settingsRoot()));
    QTemporaryDir altrove;
    const QString file =
        collegamento ? altrove.filePath("vascorel2.INI") : env.settingsRoot() + "/vascorel2.INI";
    testfiles::writeFile(file, vecchio);
    if (collegamento)
        QVERIFY(QFile::link(file, env.settingsRoot() + "/vascorel2.INI"));
    std::optional<ReadOnlyMount> solaLettura;
    if (!collegamento) {
        solaLettura.emplace(env.settingsRoot());
        QVERIFY(solaLettura->isMounted());
    }
    auto app = env.makeApp<Vascorel2App>();
    app->stato.FillColorTables();
    app->stato.ReadSettings();
    QCOMPARE(app->stato.DisplaySpeed, 3);
    env.msgBoxAnswer = vb::vbYes;

    // Twice into the settings window and back to the menu, a new colour each time.
    // "Verde Vivo", then "Rosso".
    for (const auto &[colore, valore] : {std::pair{10, 0x00C000}, std::pair{3, 0x0000FF}}) {
        app->window<FormMenu>().show();
        qobject_cast<QPushButton *>(app->window<FormMenu>().widget()->control("Command1"))->click();
        windowtesting::flushEvents();
        FormWidget *w = app->window<FormConfigurazione>().widget();
        QVERIFY(w);
        qobject_cast<QRadioButton *>(w->control("Option4", colore))->click();
        qobject_cast<QAction *>(w->control("mnuTorna"))->trigger();
        windowtesting::flushEvents();
        QVERIFY(app->window<FormMenu>().isActive());
        QCOMPARE(app->stato.BackColorSetting, valore);
    }
    // The question to go back each time, the warning only after the first.
    QCOMPARE(env.messages.size(), 3);
    const vb::MsgBoxCall avviso = env.messages.at(1);
    QCOMPARE(avviso.style, 48);
    QCOMPARE(avviso.title, QStringLiteral("Vascorel 2"));
    // What could not be written: the link, or the read-only folder.
    QCOMPARE(avviso.prompt,
             QStringLiteral("Non è possibile salvare le impostazioni in %1:\r\n%2\r\n"
                            "Vascorel 2 continua, ma le impostazioni non verranno ricordate.")
                 .arg(collegamento ? "questo file" : "questa cartella",
                      QDir::toNativeSeparators(collegamento ? env.settingsRoot() + "/vascorel2.INI"
                                                            : env.settingsRoot())));
    QCOMPARE(env.messages.at(2).prompt, env.messages.at(0).prompt);
    solaLettura.reset();
    QCOMPARE(testfiles::readFile(file), vecchio);
    app.reset();
    windowtesting::flushEvents();
}

QTEST_MAIN(TestSalvataggio)
#include "tst_salvataggio.moc"
