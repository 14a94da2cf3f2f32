/*
 * Checks that a user name made by windowtesting::markupName appears as plain text in the menu's
 * user list, the settings window's label and list of users, the maze window's status bar and the
 * level-completed window. Each place is read through windowtesting::plainText or the control's own
 * text and compared with the name, and the red pixels of the control are counted as well. init
 * builds a fresh AmbienteTrivanti for the test; cleanup unloads every loaded form and flushes
 * events before destroying it, so no window outlives the environment it was made from.
 */
#include "maze/tests/ambientetrivanti.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/statusbar.h"
#include "maze/ui/formconfigura.h"
#include "maze/ui/formfinale.h"
#include "maze/ui/formmenu.h"
#include "maze/ui/frmlab0.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

using namespace trivanti;

// A user name is outside text: wherever Trivanti shows it, it shows as it is written, even
// when it looks like markup.
class TestTestoEsterno : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void userNameShowsAsWritten();

private:
    std::unique_ptr<AmbienteTrivanti> m_amb;
};

namespace {

QString mostrato(QObject *etichetta)
{
    return windowtesting::plainText(qobject_cast<QLabel *>(etichetta));
}

} // namespace

void TestTestoEsterno::init()
{
    m_amb = std::make_unique<AmbienteTrivanti>();
}

void TestTestoEsterno::cleanup()
{
    for (Form *f : FormManager::loadedForms())
        f->unload();
    windowtesting::flushEvents();
    m_amb.reset();
}

void TestTestoEsterno::userNameShowsAsWritten()
{
    const QString nome = windowtesting::markupName();
    m_amb->scriviProfilo(QStringLiteral("_predefinito.INI"), Profilo());
    m_amb->scriviProfilo(nome + QStringLiteral(".ini"), Profilo());
    // Both profiles are written before LoadProfile, so the user list holds the default user and
    // the name.
    m_amb->stato().LoadProfile();
    TrivantiApp &app = m_amb->app();

    // The level menu's list of users: the child picks the name.
    FormMenu &menu = app.window<FormMenu>();
    menu.show();
    // The list is searched only after the set-up timer's tick has run.
    QVERIFY(windowtesting::tick(menu.widget()->control(QStringLiteral("Timer1"))));
    auto *lista = qobject_cast<QComboBox *>(menu.widget()->control(QStringLiteral("Combo1")));
    const int voce = lista->findText(nome);
    QVERIFY(voce >= 0);
    lista->setCurrentIndex(voce);
    // setCurrentIndex does not emit activated, so the signal is sent by hand to run the handler
    // that sets NomeGiocatore.
    Q_EMIT lista->activated(voce);
    QCOMPARE(m_amb->stato().NomeGiocatore, nome);
    QCOMPARE(lista->currentText(), nome);
    QCOMPARE(windowtesting::redPixels(lista), 0);

    // The settings window: the current user's label, then the list of users to change.
    FormConfigura &configura = app.window<FormConfigura>();
    configura.show();
    FormWidget *w = configura.widget();
    QObject *etichetta = w->control(QStringLiteral("Label4"));
    QCOMPARE(mostrato(etichetta), nome);
    QCOMPARE(windowtesting::redPixels(qobject_cast<QWidget *>(etichetta)), 0);
    QVERIFY(windowtesting::saveScreenshot(w, QStringLiteral("FormConfigura-markup")));
    // The second OptionUtente button shows ListModificaUtente, where names are listed in upper
    // case.
    qobject_cast<QAbstractButton *>(w->control(QStringLiteral("OptionUtente"), 1))->click();
    auto *utenti = qobject_cast<QListWidget *>(w->control(QStringLiteral("ListModificaUtente")));
    const QList<QListWidgetItem *> trovati = utenti->findItems(nome.toUpper(), Qt::MatchExactly);
    QCOMPARE(trovati.size(), 1);
    // Choosing the item rewrites Label4 with the upper-case name, which the next check reads.
    utenti->setCurrentItem(trovati.first());
    QCOMPARE(mostrato(etichetta), nome.toUpper());
    QCOMPARE(windowtesting::redPixels(utenti), 0);
    configura.unload();

    // The maze window's status bar and the level-completed window greet the child by name.
    frmLab0 &labirinto = app.window<frmLab0>();
    // The maze window's waits pass at once; Livello is set before show so the window opens on that
    // level.
    labirinto.impostaAttesa([](double, const QObject *guardia) { return guardia != nullptr; });
    m_amb->stato().Livello = 2;
    labirinto.show();
    auto *barra =
        qobject_cast<StatusBar *>(labirinto.widget()->control(QStringLiteral("StatusBar1")));
    QCOMPARE(barra->panelText(1), nome);
    // The status bar's first QLabel child is checked too, since panelText alone does not show how
    // the text is drawn.
    const QList<QLabel *> pannelli = barra->findChildren<QLabel *>();
    QVERIFY(!pannelli.isEmpty());
    QCOMPARE(mostrato(pannelli.first()), nome);
    labirinto.unload();
    FormFinale &finale = app.window<FormFinale>();
    finale.show();
    QCOMPARE(mostrato(finale.widget()->control(QStringLiteral("LabelNome"))), nome);
}

QTEST_MAIN(TestTestoEsterno)
#include "tst_testoesterno.moc"
