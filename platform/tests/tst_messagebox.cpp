/*
 * Checks vb::MsgBox and vb::MsgBoxIn against real QMessageBox windows: the answer each pressed
 * button returns, that the prompt shows as plain text, the captions under a loaded Qt translation
 * or a given language, and what Escape, Space and Enter answer. MsgBox blocks until the box
 * closes, so each test first queues its user action with whenBoxShows and only then calls it;
 * answerAndButtons adds collecting the captions.
 */
#include "messagebox.h"
#include "qtcatalogue.h"
#include "windowtesting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>
#include <utility>

namespace {

// Runs `act` on the message box once it is on screen; a box that `act` leaves open (a failed
// check) is closed, so MsgBox always returns.
void whenBoxShows(const std::function<void(QMessageBox *)> &act)
{
    // A zero-delay timer fires only once an event loop runs, here the box's own modal loop, by
    // which time the box is on screen.
    QTimer::singleShot(0, [act] {
        // The test holds no pointer to the box, so it is found among the top-level windows; every
        // visible message box gets `act`.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                act(box);
                if (box->isVisible())
                    box->done(0);
            }
        }
    });
}

// The answer to the box that `ask` shows, its default button pressed, and its buttons' texts
// in alphabetical order.
std::pair<int, QStringList> answerAndButtons(const std::function<int()> &ask)
{
    // Filled inside the timer callback while ask() is still blocked, and read only after it
    // returns.
    QStringList shown;
    whenBoxShows([&](QMessageBox *box) {
        for (QAbstractButton *b : box->buttons())
            shown.append(b->text());
        box->defaultButton()->click();
    });
    const int answer = ask();
    // Sorted so the check ignores the order the buttons are laid out in; '&' sorts before
    // capitals, giving "&No", "&Sì", "Annulla".
    shown.sort();
    return {answer, shown};
}

} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // With no responder set, MsgBox shows a real box rather than returning a scripted answer.
    void initTestCase() { vb::setMsgBoxResponder(nullptr); }

    void textThatLooksLikeHtmlShowsAsItIs()
    {
        // Tags, a picture and an entity would render as rich text, so comparing the label's text
        // and format shows they were kept literally.
        const QString prompt =
            QStringLiteral("<b>Esci</b> <img src=\"/etc/hostname\"> &amp; <i>torna</i>");
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        whenBoxShows([&](QMessageBox *box) {
            const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            shown = label->text();
            format = label->textFormat();
            // Style 64 has a single button, so the first one gives the vbOK the check expects.
            box->buttons().first()->click();
        });
        QCOMPARE(vb::MsgBox(prompt, 64, QStringLiteral("Trivanti")), int(vb::vbOK));
        QCOMPARE(shown, prompt);
        // Shown character for character: no bold, no picture.
        QCOMPARE(format, Qt::PlainText);
    }

    // Each row pairs a style, a standard button to press and the answer expected; for instance
    // style 35, named Yes/No/Cancel, with No pressed must return vbNo.
    void answersTheButtonPressed_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QMessageBox::StandardButton>("button");
        QTest::addColumn<int>("answer");
        QTest::newRow("OK") << 16 << QMessageBox::Ok << int(vb::vbOK);
        QTest::newRow("OK/Cancel: OK") << 1 << QMessageBox::Ok << int(vb::vbOK);
        QTest::newRow("OK/Cancel: Cancel") << 1 << QMessageBox::Cancel << int(vb::vbCancel);
        QTest::newRow("Yes/No: Yes") << 36 << QMessageBox::Yes << int(vb::vbYes);
        QTest::newRow("Yes/No: No") << 36 << QMessageBox::No << int(vb::vbNo);
        QTest::newRow("Yes/No/Cancel: No") << 35 << QMessageBox::No << int(vb::vbNo);
        QTest::newRow("Yes/No/Cancel: Cancel") << 35 << QMessageBox::Cancel << int(vb::vbCancel);
    }

    void answersTheButtonPressed()
    {
        QFETCH(int, style);
        QFETCH(QMessageBox::StandardButton, button);
        QFETCH(int, answer);
        whenBoxShows([button](QMessageBox *box) {
            // button() gives null when the style has no such button; QVERIFY then leaves the box
            // open and whenBoxShows closes it.
            QAbstractButton *b = box->button(button);
            QVERIFY(b);
            b->click();
        });
        QCOMPARE(vb::MsgBox(QStringLiteral("Vuoi uscire?"), style), answer);
    }

    // No translation is loaded here, so Qt's buttons read in English unless told otherwise.
    void buttonTexts_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("answer"); // of the default button
        // The plain style takes whatever Qt translation is installed, here none; Yes is the
        // default button.
        QTest::newRow("Yes/No, the translation's")
            << 36 << QStringList{"&No", "&Yes"} << int(vb::vbYes);
        // kItalianButtons, or-ed into the style, gives Italian captions with no Italian
        // translation installed.
        QTest::newRow("Yes/No, Italian")
            << (36 | vb::kItalianButtons) << QStringList{"&No", "&Sì"} << int(vb::vbYes);
        QTest::newRow("Yes/No/Cancel, Italian")
            << (35 | vb::kItalianButtons) << QStringList{"&No", "&Sì", "Annulla"} << int(vb::vbYes);
        QTest::newRow("OK/Cancel, Italian")
            << (1 | vb::kItalianButtons) << QStringList{"Annulla", "OK"} << int(vb::vbOK);
    }

    void buttonTexts()
    {
        QFETCH(int, style);
        QFETCH(QStringList, texts);
        QFETCH(int, answer);
        const auto [answered, shown] = answerAndButtons(
            [style] { return vb::MsgBox(QStringLiteral("Vuoi uscire dal programma?"), style); });
        QCOMPARE(answered, answer);
        QCOMPARE(shown, texts);
    }

    // A text read in one language keeps its buttons in that language, whatever Qt
    // translation the program loaded since; a plain box speaks the loaded one.
    void buttonsInTheLanguageGiven_data()
    {
        QTest::addColumn<QLocale>("loaded");
        QTest::addColumn<QLocale>("given");
        QTest::addColumn<QStringList>("loadedTexts");
        QTest::addColumn<QStringList>("givenTexts");
        const QStringList italian{"&No", "&Sì", "Annulla"};
        const QStringList english{"&No", "&Yes", "Cancel"};
        QTest::newRow("English over the Italian translation")
            << QLocale(QLocale::Italian) << QLocale(QLocale::English) << italian << english;
        QTest::newRow("Italian over the English translation")
            << QLocale(QLocale::English) << QLocale(QLocale::Italian) << english << italian;
        QTest::newRow("Italian over the German translation")
            << QLocale(QLocale::German) << QLocale(QLocale::Italian)
            << QStringList{"&Ja", "&Nein", "Abbrechen"} << italian;
    }

    void buttonsInTheLanguageGiven()
    {
        QFETCH(QLocale, loaded);
        QFETCH(QLocale, given);
        QFETCH(QStringList, loadedTexts);
        QFETCH(QStringList, givenTexts);
        // qtCatalogue builds the translator for `loaded`; a null result fails the row.
        const std::unique_ptr<QTranslator> translation = qtCatalogue(loaded);
        QVERIFY(translation);
        // Qt's own texts are English: its English catalogue holds none, and is not loaded.
        if (!translation->isEmpty())
            QVERIFY(QCoreApplication::installTranslator(translation.get()));
        // The guard removes the translator however the row ends, even after a failed check, so the
        // next row starts with none installed.
        const auto unload =
            qScopeGuard([&] { QCoreApplication::removeTranslator(translation.get()); });
        const QString prompt = QStringLiteral("Vuoi tornare al menù?");
        const auto plain = answerAndButtons([&] { return vb::MsgBox(prompt, 35); });
        QCOMPARE(plain.first, int(vb::vbYes));
        QCOMPARE(plain.second, loadedTexts);
        // Same box with an empty title and the row's language, whose captions must win over the
        // installed translation.
        const auto inGiven =
            answerAndButtons([&] { return vb::MsgBoxIn(prompt, 35, QString(), given); });
        QCOMPARE(inGiven.first, int(vb::vbYes));
        QCOMPARE(inGiven.second, givenTexts);
    }

    void escapeAnswersNoOrCancel_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("answer");
        // A box whose only button is OK answers vbOK on Escape; the others answer Cancel, or No
        // when there is no Cancel.
        QTest::newRow("OK") << 64 << int(vb::vbOK);
        QTest::newRow("OK/Cancel") << 1 << int(vb::vbCancel);
        QTest::newRow("Yes/No") << 36 << int(vb::vbNo);
        QTest::newRow("Yes/No/Cancel") << 35 << int(vb::vbCancel);
    }

    void escapeAnswersNoOrCancel()
    {
        QFETCH(int, style);
        QFETCH(int, answer);
        whenBoxShows([](QMessageBox *box) {
            // Waiting for the box to become active makes the focus widget one of its buttons, so
            // the key reaches the box and not the window behind.
            QVERIFY(QTest::qWaitForWindowActive(box, windowtesting::kPatienceMs));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        QCOMPARE(vb::MsgBox(QStringLiteral("Vuoi uscire?"), style), answer);
    }

    void switchesAnswerTheFirstButton_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        // Space clicks the button with focus and Enter the default one; each row expects the first
        // button's answer.
        QTest::newRow("OK, Space") << 16 << int(Qt::Key_Space) << int(vb::vbOK);
        QTest::newRow("OK, Enter") << 64 << int(Qt::Key_Return) << int(vb::vbOK);
        QTest::newRow("Yes/No, Space") << 36 << int(Qt::Key_Space) << int(vb::vbYes);
        QTest::newRow("Yes/No, Enter") << 36 << int(Qt::Key_Return) << int(vb::vbYes);
        QTest::newRow("Yes/No/Cancel, Space") << 35 << int(Qt::Key_Space) << int(vb::vbYes);
    }

    // A child with a switch has no mouse: the box answers whichever key the switch sends.
    void switchesAnswerTheFirstButton()
    {
        QFETCH(int, style);
        QFETCH(int, key);
        QFETCH(int, answer);
        whenBoxShows([key](QMessageBox *box) {
            QVERIFY(QTest::qWaitForWindowActive(box, windowtesting::kPatienceMs));
            QVERIFY(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        });
        QCOMPARE(vb::MsgBox(QStringLiteral("Vuoi tornare al menù?"), style), answer);
    }
};

// QTEST_MAIN makes the QApplication the widgets need and runs the slots above in turn.
QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
