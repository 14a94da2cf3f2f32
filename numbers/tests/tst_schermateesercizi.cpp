#include "numbers/ui/formcollocare.h"
#include "numbers/ui/formmenu.h"
#include "numbers/ui/formvia.h"
#include "numbers/ui/pomarelleapp.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "inifile.h"
#include "languagesupport.h"
#include "paths.h"
#include "programenvironment.h"
#include "windowtesting.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

using namespace pomarelle;

namespace {

// Two numbers placed and, where a child is chosen first, the third child chosen: the places,
// the circles' colours and the frame show.
void avviaSerie(FormCollocare &form)
{
    FormWidget *w = form.widget();
    const auto clic = [w](const char *nome, int i) {
        QTest::mouseClick(qobject_cast<QWidget *>(w->control(QString::fromLatin1(nome), i)),
                          Qt::LeftButton);
    };
    const collocare::Finestra f = form.serie().finestra();
    for (int k = 0; k < 3; ++k) {
        const int c = form.serie().cercato();
        if (f != collocare::Finestra::Form2)
            clic("Image1", c);
        if (f != collocare::Finestra::Form3 && k < 2)
            clic("Label3", c);
    }
}

} // namespace

// The exercise windows in both languages on the screen the test runs on: nothing cut, nothing
// outside, the whole queue on screen, every digit on its card.
class TestSchermateEsercizi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windows_data();
    void windows();
};

void TestSchermateEsercizi::windows_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("lingua");
    for (const char *lingua : {"Italiano", "English"})
        for (int n : {1, 11, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19})
            QTest::addRow("Form%d %s", n, lingua) << QStringLiteral("Form%1").arg(n) << lingua;
}

void TestSchermateEsercizi::windows()
{
    QFETCH(QString, nome);
    QFETCH(QString, lingua);
    ProgramEnvironment ambiente(QStringLiteral(TRALVI_PROGRAM_FOLDER));
    setLanguageFolder(ambiente.programFolder());
    QVERIFY(WriteIni(paths::join(ambiente.programFolder(), "LangSetting.ini"), "Language",
                     "CurrentLanguage", lingua));
    // The typing windows with their longest way: picture 3, from 2, four steps.
    std::unique_ptr<RandomSource> caso;
    if (nome.mid(4).toInt() >= 12)
        caso = std::make_unique<ScriptedRandom>(QList<float>{0.3f, 0.15f, 0.9f});
    else
        caso = std::make_unique<ClockRandom>(11);
    auto app = ambiente.makeApp<PomarelleApp>(std::move(caso));
    QVERIFY(Main(app->stato, {false, &GetLangString, &CurrentLanguage}));
    Form *form = FormMenu::finestraEsercizio(*app, nome);
    form->show();
    FormWidget *w = form->widget();
    QVERIFY(QTest::qWaitForWindowExposed(w, windowtesting::kPatienceMs));
    QCOMPARE(w->geometry(), w->screen()->geometry());
    if (auto *collocare = qobject_cast<FormCollocare *>(form))
        avviaSerie(*collocare);
    QCOMPARE(windowtesting::cutTexts(w), QStringList());
    QCOMPARE(windowtesting::controlsOutside(w), QStringList());
    for (int i = 0; i < 9 && w->control("Label4", i); ++i) {
        auto *bambino = qobject_cast<QWidget *>(w->control("Image1", i));
        auto *cartellino = qobject_cast<QWidget *>(w->control("Label4", i));
        QVERIFY(w->clientArea()->rect().contains(bambino->geometry()));
        // The card lies inside its child, at the height where the child holds it.
        QVERIFY(bambino->geometry().contains(cartellino->geometry()));
        QVERIFY(cartellino->fontMetrics().height() <= cartellino->height());
    }
    // The jumping child at its start; the child holding the card to place.
    if (auto *bambino = qobject_cast<QWidget *>(w->control("Image1"))) {
        QVERIFY(w->clientArea()->rect().contains(bambino->geometry()));
        if (auto *cartellino = qobject_cast<QWidget *>(w->control("Label4")))
            QVERIFY(bambino->geometry().contains(cartellino->geometry()));
    }
    // The instruction beside the loudspeaker, not under it.
    if (auto *voce = qobject_cast<QWidget *>(w->control("Command2")))
        QVERIFY(!voce->geometry().intersects(
            qobject_cast<QWidget *>(w->control("Label5"))->geometry()));
    if (auto *via = qobject_cast<FormVia *>(form)) {
        // One right box typed: the child on it, its digit kept.
        QTest::keyClick(QApplication::focusWidget(),
                        static_cast<char>('0' + via->via().atteso(via->via().attiva())));
        QWidget *bambino = qobject_cast<QWidget *>(w->control("Image1"));
        QList<QWidget *> numeri{qobject_cast<QWidget *>(w->control("Label3"))};
        for (QObject *c : w->members("Text1"))
            if (auto *t = qobject_cast<QLineEdit *>(c); t->isVisible())
                numeri << t;
        for (QObject *c : w->members("Image2"))
            if (auto *a = qobject_cast<QWidget *>(c); a->isVisible())
                numeri << a;
        for (QWidget *n : numeri) {
            QVERIFY2(!n->geometry().intersects(bambino->geometry()), qPrintable(n->objectName()));
            QVERIFY(w->clientArea()->rect().contains(n->geometry()));
            QVERIFY(n->fontMetrics().height() <= n->height());
        }
        QVERIFY(w->clientArea()->rect().contains(bambino->geometry()));
    }
    // The children on the screenshot.
    QVERIFY(windowtesting::picturesRead(app->figure()));
    QVERIFY(windowtesting::saveScreenshot(w, nome + "-" + lingua));
    app.reset();
    windowtesting::flushEvents();
}

QTEST_MAIN(TestSchermateEsercizi)
#include "tst_schermateesercizi.moc"
