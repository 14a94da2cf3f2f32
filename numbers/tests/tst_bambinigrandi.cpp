// Pomarelle's exercise windows opened from the menu with children of 4000 x 4000 pixels in
// gif/: the click returns before the children are decoded, the window goes on answering while
// they are read, and then every child shows, read at the size its box draws it.

#include "numbers/ui/formmenu.h"
#include "numbers/ui/pomarelleapp.h"

#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "languagesupport.h"
#include "oddfiles.h"
#include "programenvironment.h"
#include "testfiles.h"
#include "windowtesting.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace pomarelle;

namespace {

// The places of the children: the queue and the places over the circles.
QList<ImageBox *> postiBambini(FormWidget *w)
{
    QList<ImageBox *> posti;
    for (const char *nome : {"Image1", "Image2"})
        for (QObject *c : w->members(QString::fromLatin1(nome)))
            posti << qobject_cast<ImageBox *>(c);
    return posti;
}

} // namespace

class TestBambiniGrandi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowAnswersWhileChildrenAreRead_data();
    void windowAnswersWhileChildrenAreRead();
};

void TestBambiniGrandi::windowAnswersWhileChildrenAreRead_data()
{
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<int>("bambini"); // children on the screen: in the queue and on circles
    QTest::newRow("chi c'è in mezzo? (1)") << "Command4"
                                           << "Form5" << 9;
    QTest::newRow("numeri indicati") << "Command3"
                                     << "Form3" << 9;
}

void TestBambiniGrandi::windowAnswersWhileChildrenAreRead()
{
    QFETCH(QString, pulsante);
    QFETCH(QString, finestra);
    QFETCH(int, bambini);
    ProgramEnvironment ambiente(QStringLiteral(TRALVI_PROGRAM_FOLDER));
    setLanguageFolder(ambiente.programFolder());
    const QByteArray grande =
        testfiles::readFile(qEnvironmentVariable("TRALVI_TEST_DATA") + "/4000x4000.gif");
    const QDir gif(ambiente.programFolder() + QStringLiteral("/gif"));
    const QStringList nomi = gif.entryList(QDir::Files);
    QCOMPARE(nomi.size(), 18);
    for (const QString &nome : nomi)
        testfiles::writeFile(gif.filePath(nome), grande);
    auto app = ambiente.makeApp<PomarelleApp>(std::make_unique<ClockRandom>(7u));
    QVERIFY(Main(app->stato, {false, &GetLangString, &CurrentLanguage}));
    auto &menu = app->window<FormMenu>();
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(menu.widget(), windowtesting::kPatienceMs));

    QTest::mouseClick(qobject_cast<QPushButton *>(menu.widget()->control(pulsante)),
                      Qt::LeftButton);
    Form *esercizio = FormMenu::finestraEsercizio(*app, finestra);
    QVERIFY(esercizio && esercizio->isLoaded());
    FormWidget *w = esercizio->widget();
    // Back from the click, the window is up and its children are still being read.
    QVERIFY(w->isVisible());
    QVERIFY(!app->figure().idle());
    for (ImageBox *posto : postiBambini(w))
        QVERIFY2(posto->picture().isNull(), qPrintable(posto->objectName()));
    // Meanwhile the window's thread is free: what is posted to it now is handled before the
    // children are all read.
    bool scattato = false;
    bool inLetturaAlloScatto = false;
    QTimer::singleShot(0, w, [&] {
        scattato = true;
        inLetturaAlloScatto = !app->figure().idle();
    });
    QTRY_VERIFY_WITH_TIMEOUT(scattato, windowtesting::kPatienceMs);
    QVERIFY(inLetturaAlloScatto);

    QVERIFY(windowtesting::picturesRead(app->figure()));
    QVERIFY(QTest::qWaitForWindowExposed(w, windowtesting::kPatienceMs));
    const QImage schermo = w->grab().toImage();
    int mostrati = 0;
    for (ImageBox *posto : postiBambini(w)) {
        const QString nome = posto->objectName();
        if (!posto->isVisible())
            continue;
        if (posto->picture().isNull()) {
            // Only places over circles with no child on them stay empty.
            QVERIFY2(nome.startsWith(QLatin1String("Image2")), qPrintable(nome));
            continue;
        }
        ++mostrati;
        QCOMPARE(posto->picture().size(), posto->pictureArea().size());
        // On the screen, above the card the child holds.
        const QPoint punto = posto->mapTo(w, QPoint(posto->width() / 2, posto->height() / 5)) *
                             schermo.devicePixelRatio();
        QVERIFY2(schermo.pixel(punto) == oddfiles::kLargePictureColour, qPrintable(nome));
    }
    QCOMPARE(mostrati, bambini);
}

QTEST_MAIN(TestBambiniGrandi)
#include "tst_bambinigrandi.moc"
