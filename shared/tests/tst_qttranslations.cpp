#include "qttranslations.h"

#include <QColorDialog>
#include <QLabel>
#include <QTest>

// Qt's own dialogs follow the program's language.
class TestQtTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void languageNamesGiveTheirLocale_data();
    void languageNamesGiveTheirLocale();
    void colourDialogSpeaksTheLanguage_data();
    void colourDialogSpeaksTheLanguage();
};

void TestQtTranslations::languageNamesGiveTheirLocale_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QLocale::Language>("language");
    QTest::newRow("own name") << "Italiano" << QLocale::Italian;
    QTest::newRow("other capitals") << "ENGLISH" << QLocale::English;
    QTest::newRow("own name with an accent") << QString::fromUtf16(u"Français") << QLocale::French;
    QTest::newRow("English name") << "German" << QLocale::German;
    QTest::newRow("no language") << "" << QLocale::Italian;
    QTest::newRow("a name no locale has") << "Lingua dei pirati" << QLocale::Italian;
}

void TestQtTranslations::languageNamesGiveTheirLocale()
{
    QFETCH(QString, name);
    QFETCH(QLocale::Language, language);
    QCOMPARE(localeOfLanguage(name).language(), language);
}

void TestQtTranslations::colourDialogSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("basicColours");
    // In this order, so each row switches from the language before it.
    QTest::newRow("no language yet: Italian") << ""
                                              << "Seleziona colore"
                                              << "Colori di &base";
    QTest::newRow("English") << "English"
                             << "Select Color"
                             << "&Basic colors";
    QTest::newRow("French") << QString::fromUtf16(u"Français")
                            << QString::fromUtf16(u"Sélectionner une couleur")
                            << "Couleurs de &base";
    QTest::newRow("back to Italian") << "Italiano"
                                     << "Seleziona colore"
                                     << "Colori di &base";
}

void TestQtTranslations::colourDialogSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, basicColours);
    useQtTranslations(language);
    QColorDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), title);
    QStringList labels;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        labels.append(label->text());
    QVERIFY2(labels.contains(basicColours), qPrintable(labels.join(" | ")));
}

QTEST_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
