/*
 * Checks the splash window and the about window through a fresh AmbienteTrivanti, built in init
 * and destroyed in cleanup, so profile fields set through stato() and loaded windows never carry
 * from one test to the next. Each test shows a window through app().window<T>() and finds its
 * controls by their design names. It then drives them with keys and clicks, or reads back their
 * pixels, captions and cursors. The environment's documents and messages lists record what the
 * program asked to open or show, and the tests read them back. The last test checks that a
 * start-up refused by avvia leaves the state and the set of loaded forms as they were.
 */
#include "maze/tests/ambientetrivanti.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "languagesupport.h"
#include "maze/ui/formavvio.h"
#include "maze/ui/forminfo.h"
#include "maze/ui/formmenu.h"
#include "paths.h"
#include "textcodec.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace trivanti;

// The splash and the about window.
class TestFormAvvio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void gradientCoversTheWindow();
    void upperCaseAndSystemPointer();
    void eachWayOpensTheMenu_data();
    void eachWayOpensTheMenu();
    void aboutShowsTheTranslatorsLines_data();
    void aboutShowsTheTranslatorsLines();
    void aboutOpensTheDocumentAndCloses();
    void secondCopyShowsTheMessageAndStops();

private:
    // Asks the splash window for its widget on every call instead of keeping a pointer, so each
    // test reads the widget of its own environment.
    FormWidget *splash() { return m_amb->app().window<FormAvvio>().widget(); }

    // One environment per test function and data row: made in init, destroyed in cleanup.
    std::unique_ptr<AmbienteTrivanti> m_amb;
};

void TestFormAvvio::init()
{
    // QTest calls init before every test function and every data row, so each starts from the
    // environment's defaults.
    m_amb = std::make_unique<AmbienteTrivanti>();
}

void TestFormAvvio::cleanup()
{
    // Destroyed here, before the next init, so no window or state of this test reaches the next
    // one.
    m_amb.reset();
}

void TestFormAvvio::gradientCoversTheWindow()
{
    m_amb->app().window<FormAvvio>().show();
    // The pixel checks below need the window painted at its final, full-screen size.
    QVERIFY(QTest::qWaitForWindowExposed(splash(), windowtesting::kPatienceMs));
    QCOMPARE(splash()->geometry(), splash()->screen()->geometry());
    const QImage img = splash()->grab().toImage();
    const int h = img.height();
    // Corners away from the controls: white at the top, blue at the bottom, in between half way.
    QCOMPARE(QColor(img.pixel(1, 0)), QColor(255, 255, 255));
    // One pixel in from the right edge, like the x of 1 above, keeps the sample off the very edge.
    QCOMPARE(QColor(img.pixel(img.width() - 2, h - 1)), QColor(0, 0, 255));
    const QColor mezzo = img.pixel(1, h / 2);
    QCOMPARE(mezzo.blue(), 255);
    // White (255, 255, 255) to blue (0, 0, 255) over the height gives red and green of about 127.5
    // at h / 2, so 127 is allowed 2 either way for rounding; equal red and green keeps the colour
    // on the white-to-blue line.
    QVERIFY(qAbs(mezzo.red() - 127) <= 2);
    QCOMPARE(mezzo.red(), mezzo.green());
}

void TestFormAvvio::upperCaseAndSystemPointer()
{
    // Set before the window is shown, so the captions and the pointer checked below come out upper
    // case and as the system arrow.
    m_amb->stato().Maiuscolo = true;
    m_amb->stato().PuntatoreSistema = true;
    m_amb->app().window<FormAvvio>().show();
    auto *avvio = qobject_cast<QPushButton *>(splash()->control(QStringLiteral("Command1")));
    QCOMPARE(avvio->text(), QStringLiteral("&AVVIO"));
    // Label2 is a control array: element 0 is the title, element 1 the caption below it.
    QCOMPARE(vbctl::caption(splash()->control(QStringLiteral("Label2"), 0)),
             QStringLiteral("TRIVANTI"));
    QCOMPARE(vbctl::caption(splash()->control(QStringLiteral("Label2"), 1)),
             QStringLiteral("24/02/2008"));
    // With PuntatoreSistema on, the button shows the arrow rather than the bitmap pointer that
    // eachWayOpensTheMenu expects.
    QCOMPARE(avvio->cursor().shape(), Qt::ArrowCursor);
}

void TestFormAvvio::eachWayOpensTheMenu_data()
{
    QTest::addColumn<QString>("modo");
    // Every row must unload the splash and leave the menu as the active window.
    QTest::newRow("Alt+A") << "alt";
    QTest::newRow("button") << "button";
    QTest::newRow("title") << "title";
    QTest::newRow("date") << "date";
    QTest::newRow("one switch, Space") << "space";
    QTest::newRow("the other switch, Enter") << "enter";
}

void TestFormAvvio::eachWayOpensTheMenu()
{
    QFETCH(QString, modo);
    m_amb->app().window<FormAvvio>().show();
    // Key clicks go to the window handle, so the window must be active before they are sent.
    QVERIFY(QTest::qWaitForWindowActive(splash(), windowtesting::kPatienceMs));
    auto *avvio = qobject_cast<QPushButton *>(splash()->control(QStringLiteral("Command1")));
    // The program's own pointer until the user asks for the system's.
    QCOMPARE(avvio->cursor().shape(), Qt::BitmapCursor);
    if (modo == QLatin1String("alt")) {
        QTest::keyClick(splash()->windowHandle(), Qt::Key_A, Qt::AltModifier);
    } else if (modo == QLatin1String("space") || modo == QLatin1String("enter")) {
        QTest::keyClick(splash()->windowHandle(),
                        modo == QLatin1String("space") ? Qt::Key_Space : Qt::Key_Return);
    } else if (modo == QLatin1String("button")) {
        QTest::mouseClick(avvio, Qt::LeftButton);
    } else {
        // The title row clicks element 0 of Label2, the date row element 1, each at its centre.
        auto *etichetta = qobject_cast<QWidget *>(
            splash()->control(QStringLiteral("Label2"), modo == QLatin1String("title") ? 0 : 1));
        QTest::mouseClick(etichetta, Qt::LeftButton, {}, etichetta->rect().center());
    }
    // An access key presses its button a moment later, as a click would look.
    QTRY_VERIFY_WITH_TIMEOUT(!m_amb->app().window<FormAvvio>().isLoaded(),
                             windowtesting::kPatienceMs);
    // Unloading the splash is not enough on its own: the menu must also have become the active
    // window.
    QVERIFY(m_amb->app().window<FormMenu>().isActive());
}

void TestFormAvvio::aboutShowsTheTranslatorsLines_data()
{
    QTest::addColumn<QString>("lingua");
    QTest::addColumn<QString>("righe");
    // With no language chosen, Label4 stays empty.
    QTest::newRow("no language file") << ""
                                      << "";
    // Prova.lng holds only entries 9997 and 9999; Label4 shows them one per line, each ending in
    // CR LF.
    QTest::newRow("only 9997 and 9999") << "Prova"
                                        << "seconda\r\nquarta\r\n";
}

void TestFormAvvio::aboutShowsTheTranslatorsLines()
{
    QFETCH(QString, lingua);
    QFETCH(QString, righe);
    // The file goes into lngtrivanti under the program folder and is written before the language
    // is chosen, so setCurrentLanguage can find it; the first row writes it too but picks no
    // language.
    const QString cartella = paths::join(m_amb->programFolder(), QStringLiteral("lngtrivanti"));
    QVERIFY(textcodec::writeLines(paths::join(cartella, QStringLiteral("Prova.lng")),
                                  {"[Strings]", "9997=seconda", "9999=quarta"}));
    setCurrentLanguage(lingua);
    m_amb->app().window<FormInfo>().show();
    FormWidget *info = m_amb->app().window<FormInfo>().widget();
    QCOMPARE(vbctl::caption(info->control(QStringLiteral("Label4"))), righe);
    // Label1 and Label3 keep text of their own, whatever Label4 gets.
    QVERIFY(!vbctl::caption(info->control(QStringLiteral("Label1"))).isEmpty());
    QVERIFY(!vbctl::caption(info->control(QStringLiteral("Label3"))).isEmpty());
    // The window fills the screen, and its controls grow with it.
    QCOMPARE(info->frameGeometry(), info->screen()->geometry());
    auto *chiudi = qobject_cast<QWidget *>(info->control(QStringLiteral("Command1")));
    // A right edge past half the width and a bottom inside the window show the close button
    // followed the grown window.
    QVERIFY(chiudi->geometry().right() > info->width() / 2);
    QVERIFY(chiudi->geometry().bottom() < info->height());
}

void TestFormAvvio::aboutOpensTheDocumentAndCloses()
{
    m_amb->app().window<FormInfo>().show();
    FormWidget *info = m_amb->app().window<FormInfo>().widget();
    auto *figura = qobject_cast<ImageBox *>(info->control(QStringLiteral("Image1")));
    // The image box must hold a picture for the clicks below to land on it.
    QVERIFY(!figura->picture().isNull());
    // Without the document nothing happens; with it, it opens.
    const QString documento = paths::join(m_amb->programFolder(), "documento.pdf");
    // Renaming the document away and then back tests both cases in one open window; each rename
    // must succeed, or the first click would still find the file.
    QVERIFY(QFile::rename(documento, documento + ".via"));
    QTest::mouseClick(figura, Qt::LeftButton, {}, figura->rect().center());
    // No request to open anything is recorded, and the about window stays active.
    QVERIFY(m_amb->documents.isEmpty());
    QVERIFY(m_amb->app().window<FormInfo>().isActive());
    QVERIFY(QFile::rename(documento + ".via", documento));
    QTest::mouseClick(figura, Qt::LeftButton, {}, figura->rect().center());
    QCOMPARE(m_amb->documents.size(), 1);
    // The recorded path ends with the document's name from the program folder.
    QVERIFY(m_amb->documents.first().endsWith(QStringLiteral("/documento.pdf")));
    QVERIFY(m_amb->app().window<FormInfo>().isActive());

    qobject_cast<QPushButton *>(info->control(QStringLiteral("Command1")))->click();
    // Events are flushed so the unload that the click starts has happened before the checks.
    windowtesting::flushEvents();
    QVERIFY(!m_amb->app().window<FormInfo>().isLoaded());
    QVERIFY(m_amb->app().window<FormMenu>().isActive());
}

void TestFormAvvio::secondCopyShowsTheMessageAndStops()
{
    // Cleared so that the single message counted below is the one this start-up shows.
    m_amb->messages.clear();
    // A level of 9 set beforehand: any change by avvia to the state would show in the check below.
    m_amb->stato().Livello = 9;
    // avvia gets an AmbienteAvvio whose first field is true, with GetLangString for its texts, and
    // must return false after showing one message.
    QVERIFY(!m_amb->app().avvia(AmbienteAvvio{true, GetLangString}));
    QCOMPARE(m_amb->messages.size(), 1);
    QCOMPARE(m_amb->messages[0].prompt, QStringLiteral("Trivanti è già in esecuzione."));
    QCOMPARE(m_amb->messages[0].style, 16);
    QCOMPARE(m_amb->messages[0].title, QStringLiteral("Error"));
    QCOMPARE(m_amb->stato().Livello, 9);
    // No form of any kind is left loaded after the refused start-up.
    QVERIFY(FormManager::loadedForms().isEmpty());
}

// QTEST_MAIN rather than the GUI-less main, as these tests create and show widgets.
QTEST_MAIN(TestFormAvvio)
#include "tst_formavvio.moc"
