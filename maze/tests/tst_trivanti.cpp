#include "maze/tests/ambientetrivanti.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/statusbar.h"
#include "maze/tests/stradaprova.h"
#include "maze/ui/formavvio.h"
#include "maze/ui/formfinale.h"
#include "maze/ui/formmenu.h"
#include "maze/ui/frmlab0.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace trivanti;

// The program as a teacher and a child use it: start, a user and a level, five mazes walked
// to their goal with the arrow keys, the level-completed window, back to the menu, exit.
class TestTrivanti : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void aWholeLevel();

private:
    // Walks the maze of the active maze window to its goal with the arrow keys.
    bool percorriLabirinto(frmLab0 &lab);
    QWidget *controllo(Form &f, const QString &nome, int index = -1)
    {
        return f.ctl<QWidget>(nome, index);
    }

    std::unique_ptr<AmbienteTrivanti> m_amb;
};

namespace {

constexpr Qt::Key frecce[4] = {Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left};

// The sides to step through from the entrance cell to the goal cell.
QList<int> strada(const MotoreLabirinto &m)
{
    const std::vector<int> lati = stradaVersoArrivo(m.labirinto, m.partenzaArrivo);
    return QList<int>(lati.begin(), lati.end());
}

} // namespace

void TestTrivanti::init()
{
    m_amb = std::make_unique<AmbienteTrivanti>();
    // The windows' waits pass at once; the program itself is untouched.
    const auto subito = [](double, const QObject *guardia) { return guardia != nullptr; };
    m_amb->app().window<frmLab0>().impostaAttesa(subito);
    m_amb->app().window<FormFinale>().impostaAttesa(subito);
}

void TestTrivanti::cleanup()
{
    m_amb.reset();
}

bool TestTrivanti::percorriLabirinto(frmLab0 &lab)
{
    const MotoreLabirinto &m = lab.motore();
    const PartenzaArrivo &pa = m.partenzaArrivo;
    const Labirinto &l = m.labirinto;
    // The first step enters through the entrance, facing the grid.
    int entrata = 0;
    if (pa.RigaIniziale == 0)
        entrata = 2;
    else if (pa.ColonnaIniziale == 0)
        entrata = 1;
    else if (pa.ColonnaIniziale == l.Colonne() + 1)
        entrata = 3;
    QList<int> lati = strada(m);
    if (lati.isEmpty() && !(pa.Partenza == pa.Arrivo))
        return false;
    lati.prepend(entrata);
    lati.append(pa.latoArrivo);
    for (int lato : std::as_const(lati))
        QTest::keyClick(lab.widget(), frecce[lato]);
    return m.percorso.Arrivato;
}

void TestTrivanti::aWholeLevel()
{
    m_amb->scriviProfilo(QStringLiteral("_predefinito.INI"), Profilo{});
    Profilo anna;
    anna.Livello = 9;
    m_amb->scriviProfilo(QStringLiteral("Anna.ini"), anna);
    m_amb->stato().LoadProfile();
    TrivantiApp &app = m_amb->app();
    const int richiestePrima = m_amb->quitRequests;

    // Start: the splash, then the menu.
    FormAvvio &avvio = app.window<FormAvvio>();
    avvio.show();
    QVERIFY(QTest::qWaitForWindowExposed(avvio.widget(), windowtesting::kPatienceMs));
    QTest::mouseClick(controllo(avvio, QStringLiteral("Command1")), Qt::LeftButton);
    windowtesting::flushEvents();
    FormMenu &menu = app.window<FormMenu>();
    QVERIFY(menu.isActive());
    QObject *timer = menu.widget()->control(QStringLiteral("Timer1"));
    QVERIFY(windowtesting::tick(timer));
    QVERIFY(!vbctl::enabled(timer));

    // A user and a level.
    auto *utenti = qobject_cast<QComboBox *>(controllo(menu, QStringLiteral("Combo1")));
    QVERIFY(utenti->isVisible());
    QCOMPARE(utenti->currentText(), QStringLiteral("_predefinito"));
    utenti->setCurrentIndex(1);
    Q_EMIT utenti->activated(1);
    QCOMPARE(m_amb->stato().NomeGiocatore, QStringLiteral("Anna"));
    QVERIFY(
        qobject_cast<QRadioButton *>(controllo(menu, QStringLiteral("Option1"), 9))->isChecked());
    QWidget *livello1 = controllo(menu, QStringLiteral("Option1"), 0);
    QTest::mouseClick(livello1, Qt::LeftButton, {}, QPoint(8, livello1->height() / 2));
    QCOMPARE(m_amb->stato().Livello, 0);
    QTest::mouseClick(controllo(menu, QStringLiteral("Command1"), 0), Qt::LeftButton);
    windowtesting::flushEvents();
    QCOMPARE(m_amb->righeProfilo(QStringLiteral("Anna.ini")).value(0), QStringLiteral(" 0 "));

    // Five mazes walked to their goal.
    frmLab0 &lab = app.window<frmLab0>();
    for (int n = 1; n <= 5; ++n) {
        QVERIFY(lab.isActive());
        QCOMPARE(lab.widget()->findChild<StatusBar *>()->panelText(1), QStringLiteral("Anna"));
        QVERIFY2(percorriLabirinto(lab), qPrintable(QStringLiteral("maze %1").arg(n)));
        windowtesting::flushEvents();
        if (n < 5) {
            auto *avanti =
                qobject_cast<QPushButton *>(controllo(lab, QStringLiteral("BottoneAvanti")));
            QTRY_VERIFY_WITH_TIMEOUT(avanti->isVisible(), windowtesting::kPatienceMs);
            avanti->click();
        }
    }

    // The level-completed window: stay at the level, then back to the menu.
    FormFinale &finale = app.window<FormFinale>();
    QTRY_VERIFY_WITH_TIMEOUT(finale.isActive(), windowtesting::kPatienceMs);
    QVERIFY(!lab.isLoaded());
    auto *resta = qobject_cast<QPushButton *>(controllo(finale, QStringLiteral("Command1")));
    QTRY_VERIFY_WITH_TIMEOUT(resta->isEnabled(), windowtesting::kPatienceMs);
    resta->click();
    windowtesting::flushEvents();
    QVERIFY(lab.isActive());
    qobject_cast<QAction *>(lab.widget()->control(QStringLiteral("mnuEsci")))->trigger();
    windowtesting::flushEvents();
    QVERIFY(menu.isActive());
    QVERIFY(windowtesting::tick(menu.widget()->control(QStringLiteral("Timer1"))));
    QCOMPARE(qobject_cast<QComboBox *>(controllo(menu, QStringLiteral("Combo1")))->currentText(),
             QStringLiteral("Anna"));

    // Exit: Anna's profile saved, the program ends without a question.
    m_amb->stato().Spessore = 5;
    QTest::mouseClick(controllo(menu, QStringLiteral("Command1"), 1), Qt::LeftButton);
    QCOMPARE(m_amb->quitRequests - richiestePrima, 1);
    QVERIFY(m_amb->messages.isEmpty());
    const QStringList righe = m_amb->righeProfilo(QStringLiteral("Anna.ini"));
    QCOMPARE(righe.value(0), QStringLiteral(" 0 "));
    QCOMPARE(righe.value(10), QStringLiteral(" 5 "));
}

QTEST_MAIN(TestTrivanti)
#include "tst_trivanti.moc"
