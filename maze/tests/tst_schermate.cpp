#include "maze/tests/ambientetrivanti.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "inifile.h"
#include "languagesupport.h"
#include "maze/ui/formavvio.h"
#include "maze/ui/formconfigura.h"
#include "maze/ui/forminfo.h"
#include "maze/ui/formmenu.h"
#include "maze/ui/frmlab0.h"
#include "twips.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

using namespace trivanti;

// Every window of the menu's family, in both languages, at the screen size the platform
// gives: no text cut (menu items included), no control beyond the window or over another. With
// TRALVI_SCREENSHOTS set, each window is also saved as a PNG to look at.
class TestSchermate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void windows_data();
    void windows();
    void menuKeepsItsLayoutOnEachReturn();

private:
    Form *apri(const QString &finestra, int pagina);
    std::unique_ptr<AmbienteTrivanti> m_amb;
};

void TestSchermate::init()
{
    m_amb = std::make_unique<AmbienteTrivanti>();
}

void TestSchermate::cleanup()
{
    m_amb.reset();
}

void TestSchermate::windows_data()
{
    QTest::addColumn<QString>("lingua");
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<int>("pagina");
    for (const char *lingua : {"Italiano", "English"}) {
        QTest::addRow("%s splash", lingua) << lingua << "FormAvvio" << 0;
        QTest::addRow("%s menu", lingua) << lingua << "FormMenu" << 0;
        for (int p = 0; p < 4; ++p)
            QTest::addRow("%s settings page %d", lingua, p + 1) << lingua << "FormConfigura" << p;
        QTest::addRow("%s about", lingua) << lingua << "FormInfo" << 0;
        // A maze window, to look at with the others.
        QTest::addRow("%s maze", lingua) << lingua << "frmLab0" << 0;
    }
}

Form *TestSchermate::apri(const QString &finestra, int pagina)
{
    TrivantiApp &app = m_amb->app();
    if (finestra == QLatin1String("FormAvvio")) {
        app.window<FormAvvio>().show();
        return &app.window<FormAvvio>();
    }
    if (finestra == QLatin1String("FormMenu")) {
        m_amb->scriviProfilo(QStringLiteral("_predefinito.INI"), Profilo{});
        m_amb->scriviProfilo(QStringLiteral("Giulia.ini"), Profilo{});
        FormMenu &menu = app.window<FormMenu>();
        menu.show();
        // The set-up timer's one tick.
        if (!windowtesting::tick(menu.widget()->control(QStringLiteral("Timer1"))))
            return nullptr;
        return &menu;
    }
    if (finestra == QLatin1String("FormConfigura")) {
        // Every control of the input page shows with automatic scanning.
        m_amb->stato().ModalitaInput = 2;
        FormConfigura &c = app.window<FormConfigura>();
        c.show();
        qobject_cast<QTabWidget *>(c.widget()->control(QStringLiteral("TabStrip1")))
            ->setCurrentIndex(pagina);
        return &c;
    }
    if (finestra == QLatin1String("frmLab0")) {
        frmLab0 &lab = app.window<frmLab0>();
        lab.show();
        // A dozen steps into the maze, through open sides, never straight back.
        lab.cammina(0);
        int indietro = 2;
        for (int passo = 0; passo < 12; ++passo) {
            const MotoreLabirinto &m = lab.motore();
            for (int lato : {0, 1, 3, 2}) {
                if (lato != indietro &&
                    !m.labirinto.Muri(m.percorso.RigaAttuale, m.percorso.ColonnaAttuale, lato)) {
                    lab.cammina(lato);
                    indietro = (lato + 2) % 4;
                    break;
                }
            }
        }
        return &lab;
    }
    app.window<FormInfo>().show();
    return &app.window<FormInfo>();
}

void TestSchermate::windows()
{
    QFETCH(QString, lingua);
    QFETCH(QString, finestra);
    QFETCH(int, pagina);
    // The menu takes the language from the stored choice.
    QVERIFY(WriteIni(langSettingPath(), QStringLiteral("Language"),
                     QStringLiteral("CurrentLanguage"), lingua));
    setCurrentLanguage(lingua);
    Form *f = apri(finestra, pagina);
    QVERIFY(f);
    FormWidget *w = f->widget();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w, windowtesting::kPatienceMs));
    windowtesting::flushEvents();
    QCOMPARE(w->frameGeometry(), w->screen()->geometry());
    if (!finestra.startsWith(QLatin1String("frmLab"))) {
        QCOMPARE(windowtesting::cutTexts(w), QStringList());
        QCOMPARE(windowtesting::controlsOutside(w), QStringList());
        QCOMPARE(windowtesting::overlappingControls(w).join(u';'), QString());
    }
    QCOMPARE(windowtesting::cutMenuItems(w).join(u';'), QString());

    QVERIFY(windowtesting::saveScreenshot(w, QStringLiteral("%1-%2%3")
                                                 .arg(lingua, finestra)
                                                 .arg(finestra == QLatin1String("FormConfigura")
                                                          ? QStringLiteral("-%1").arg(pagina + 1)
                                                          : QString())));
}

namespace {

// What the user sees of each control: where it is and how large its text is.
QList<std::pair<QRect, qreal>> aspetto(FormWidget *w)
{
    QList<std::pair<QRect, qreal>> a;
    for (QObject *c : w->controls()) {
        if (auto *widget = qobject_cast<QWidget *>(c))
            a.append({widget->geometry(), widget->font().pointSizeF()});
    }
    return a;
}

// The shown window other than the menu.
FormWidget *altraFinestra()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *f = qobject_cast<FormWidget *>(w);
        if (f && f->isVisible() && f->objectName() != QLatin1String("FormMenu"))
            return f;
    }
    return nullptr;
}

void premi(QObject *azione)
{
    if (auto *a = qobject_cast<QAction *>(azione))
        a->trigger();
    else if (auto *b = qobject_cast<QAbstractButton *>(azione))
        QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

void TestSchermate::menuKeepsItsLayoutOnEachReturn()
{
    // Each way out of the menu and the way back: the maze, the settings, the about window.
    const struct
    {
        const char *uscita;
        int indice;
        const char *ritorno;
    } giri[] = {
        {"Command1", 0, "mnuEsci"}, {"mnuConfigura", -1, "mnuEsci"}, {"mnuAbout", -1, "Command1"}};
    FormMenu &menu = m_amb->app().window<FormMenu>();
    const auto apriMenu = [&menu] {
        menu.show();
        return QTest::qWaitForWindowExposed(menu.widget(), windowtesting::kPatienceMs) &&
               windowtesting::tick(menu.widget()->control(QStringLiteral("Timer1")));
    };
    QVERIFY(apriMenu());
    windowtesting::flushEvents();
    const auto prima = aspetto(menu.widget());
    QVERIFY(!prima.isEmpty());
    // The menu fills the screen: its controls are larger than at design size.
    QVERIFY(menu.widget()->control(QStringLiteral("Frame1"))->property("width").toInt() >
            twips::toPixels(9855));
    for (const auto &giro : giri) {
        premi(menu.widget()->control(QString::fromLatin1(giro.uscita), giro.indice));
        windowtesting::flushEvents();
        FormWidget *altra = altraFinestra();
        QVERIFY2(altra, giro.uscita);
        premi(altra->control(QString::fromLatin1(giro.ritorno)));
        windowtesting::flushEvents();
        QVERIFY(menu.isLoaded());
        QVERIFY(windowtesting::tick(menu.widget()->control(QStringLiteral("Timer1"))));
        windowtesting::flushEvents();
        QCOMPARE(aspetto(menu.widget()), prima);
        QCOMPARE(windowtesting::cutTexts(menu.widget()), QStringList());
        QVERIFY(windowtesting::saveScreenshot(
            menu.widget(), QStringLiteral("menu-after-%1").arg(QLatin1String(giro.uscita))));
    }
}

QTEST_MAIN(TestSchermate)
#include "tst_schermate.moc"
