/*
 * Checks that useQtTranslations switches the texts of Qt's own dialogs and of vb::MsgBox to a
 * named language, and that localeOfLanguage turns a language name into a QLocale. Every test is
 * data-driven. In the dialog and message-box tests the rows depend on their order: each row's call
 * to useQtTranslations changes the language that the row before it left behind. The message-box
 * test answers the modal box from a zero-delay timer. The timer reads the button texts and closes
 * the box, which lets MsgBox return.
 */
#include "qttranslations.h"

#include "messagebox.h"
#include "windowtesting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// Qt's own dialogs follow the program's language.
class TestQtTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void languageNamesGiveTheirLocale_data();
    void languageNamesGiveTheirLocale();
    void colourDialogSpeaksTheLanguage_data();
    void colourDialogSpeaksTheLanguage();
    void messageBoxButtonsSpeakTheLanguage_data();
    void messageBoxButtonsSpeakTheLanguage();
};

void TestQtTranslations::languageNamesGiveTheirLocale_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QLocale::Language>("language");
    QTest::newRow("own name") << "Italiano" << QLocale::Italian;
    // The capitals differ from the name's own spelling, so the match must ignore case.
    QTest::newRow("other capitals") << "ENGLISH" << QLocale::English;
    QTest::newRow("own name with an accent") << QString::fromUtf16(u"Français") << QLocale::French;
    // The language's English name is matched as well as its own name.
    QTest::newRow("English name") << "German" << QLocale::German;
    // An empty name and a name that no locale has both fall back to Italian.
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
    // This is called before the dialog is created, so the title and labels read below come from
    // the language just set.
    useQtTranslations(language);
    QColorDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, windowtesting::kPatienceMs));
    QCOMPARE(dialog.windowTitle(), title);
    // The basic-colours heading is one of the dialog's QLabels. All their texts are collected so
    // that a failure can list everything that was shown.
    QStringList labels;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        labels.append(label->text());
    QVERIFY2(labels.contains(basicColours), qPrintable(labels.join(" | ")));
}

void TestQtTranslations::messageBoxButtonsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("buttons");
    // In this order, so each row switches from the language before it.
    const QString si = QString::fromUtf16(u"Sì");
    QTest::newRow("no language yet: Italian") << "" << QStringList{si, "No", "Annulla"};
    QTest::newRow("English") << "English" << QStringList{"Yes", "No", "Cancel"};
    QTest::newRow("back to Italian") << "Italiano" << QStringList{si, "No", "Annulla"};
}

// A question with Yes, No and Cancel (style 35), as the message boxes of every program ask.
void TestQtTranslations::messageBoxButtonsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, buttons);
    useQtTranslations(language);
    QStringList shown;
    // A zero-delay timer fires only from an event loop. The test relies on MsgBox processing
    // events while its box waits; otherwise the call below would block.
    QTimer::singleShot(0, [&shown] {
        // If no modal message box is active, nothing is recorded, and the comparison below fails
        // on an empty list.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // "&" only marks the letter that Alt presses.
        for (const QAbstractButton *b : box->buttons())
            shown.append(b->text().remove(u'&'));
        // done(0) closes the box without clicking any button, so MsgBox returns and the test goes
        // on.
        box->done(0);
    });
    vb::MsgBox(QStringLiteral("Vuoi uscire dal programma?"), 35);
    // In the order of the platform's layout.
    shown.sort();
    // Both lists are sorted, so {Sì, No, Annulla} matches whatever order the layout gave the
    // buttons.
    buttons.sort();
    QCOMPARE(shown, buttons);
}

QTEST_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
