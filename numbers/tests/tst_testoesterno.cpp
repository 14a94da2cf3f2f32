/*
 * Checks that a language whose name and count captions look like markup is shown as written. The
 * Italian language file is copied under the markup name, and its strings 0003 and 0004 are set to
 * that name. It is then made the current language, so the app reads it at start. The test checks
 * that the menu's language item with that caption is the checked one. It then opens the exercise
 * behind Command12 and requires both count labels to read as the plain markup text, with no red
 * pixel drawn in them.
 */
#include "numbers/ui/formmenu.h"
#include "numbers/ui/pomarelleapp.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "inifile.h"
#include "languagesupport.h"
#include "paths.h"
#include "programenvironment.h"
#include "windowtesting.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace pomarelle;

using pomarelle::FormMenu;
using pomarelle::PomarelleApp;

// A language is outside text: its name and its texts show as they are written in Pomarelle's
// windows, even when they look like markup.
class TestTestoEsterno : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void languageNameAndTextsShowAsWritten();
};

void TestTestoEsterno::languageNameAndTextsShowAsWritten()
{
    const QString markup = windowtesting::markupName();
    ProgramEnvironment ambiente(QStringLiteral(TRALVI_PROGRAM_FOLDER));
    const QString cartella = ambiente.programFolder();
    setLanguageFolder(cartella);
    const QString lingua = paths::join(cartella, markup + QStringLiteral(".lng"));
    // QFile::copy does not overwrite, so the copy fails if the folder already holds a file with
    // the markup name.
    QVERIFY(QFile::copy(paths::join(cartella, QStringLiteral("Italiano.lng")), lingua));
    // The count captions, read at start.
    QVERIFY(WriteIni(lingua, QStringLiteral("Strings"), QStringLiteral("0003"), markup));
    QVERIFY(WriteIni(lingua, QStringLiteral("Strings"), QStringLiteral("0004"), markup));
    QVERIFY(WriteIni(paths::join(cartella, QStringLiteral("LangSetting.ini")),
                     QStringLiteral("Language"), QStringLiteral("CurrentLanguage"), markup));

    auto app = ambiente.makeApp<PomarelleApp>(std::make_unique<ClockRandom>(3));
    QVERIFY(Main(app->stato, {false, &GetLangString, &CurrentLanguage}));
    FormMenu &menu = app->window<FormMenu>();
    menu.show();
    QObject *scelta = nullptr;
    // Keeps the last language item whose caption equals the markup name; scelta stays null if none
    // matches, and the next check fails.
    for (QObject *voce : menu.widget()->members(QStringLiteral("mnuLanguage")))
        scelta = vbctl::caption(voce) == markup ? voce : scelta;
    QVERIFY(scelta);
    QVERIFY(vbctl::checked(scelta));

    QTest::mouseClick(
        qobject_cast<QPushButton *>(menu.widget()->control(QStringLiteral("Command12"))),
        Qt::LeftButton);
    // After the click, the active form must be the exercise the button opened, not the menu
    // itself.
    Form *esercizio = FormManager::activeForm();
    QVERIFY(esercizio && esercizio != &menu);
    for (const char *nome : {"LabelEst", "LabelErt"}) {
        auto *etichetta =
            qobject_cast<QLabel *>(esercizio->widget()->control(QString::fromLatin1(nome)));
        QVERIFY(etichetta);
        // plainText reads what the label shows; zero red pixels means no markup colouring was
        // drawn in it.
        QCOMPARE(windowtesting::plainText(etichetta), markup);
        QCOMPARE(windowtesting::redPixels(etichetta), 0);
    }
    QVERIFY(windowtesting::saveScreenshot(esercizio->widget(), QStringLiteral("Form12-markup")));
    app.reset();
    windowtesting::flushEvents();
}

QTEST_MAIN(TestTestoEsterno)
#include "tst_testoesterno.moc"
