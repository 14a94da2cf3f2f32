/*
 * Builds the name window and the exercise window from the progetti design values through
 * design::buildControls and design::buildMenus. It then reads the resulting widgets back through
 * FormWidget and the vbctl accessors. Geometry is compared as the stored measures, tab order by
 * walking the shown form's Qt focus chain, and the menu tree by gathering named children
 * recursively. Each slot builds its own FormWidget, so the slots share no state.
 */
#include "gapfill/ui/progetti.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/label.h"
#include "forms/multilinetextbox.h"
#include "forms/statusbar.h"
#include "twips.h"
#include "vbtimer.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace lacunetto;

// The design values of the name window and the exercise window, built as the windows build
// them: controls, tab order, menus.
class TestProgetti : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nameWindowTabOrder();
    void exerciseWindowControls();
    void wordButtonsInTwoColumns();
    void exerciseWindowTabOrder();
    void menuTree();
};

namespace {

// The controls of `form` that take the focus, in the order Tab visits them from `first`.
QStringList ordineTab(const FormWidget &form, const QString &first, int quanti)
{
    // Only widgets registered as form controls are named, because the focus chain can also pass
    // through widgets that are not form controls.
    const QList<QObject *> controlli = form.controls();
    auto *inizio = qobject_cast<QWidget *>(form.control(first));
    QStringList nomi;
    QWidget *w = inizio;
    // The do-while handles the start widget first. The walk ends when the chain comes back to it,
    // runs out, or has gathered quanti names, so a short expected list never reads past its own
    // length.
    do {
        // A control whose focus policy lacks Qt::TabFocus is not named, but the walk still follows
        // the chain through it.
        if (controlli.contains(w) && w->focusPolicy() & Qt::TabFocus)
            nomi << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w != inizio && nomi.size() < quanti);
    return nomi;
}

// Every menu item below `menu`, as "name=caption" with the marks of its state.
void raccogli(QObject *menu, QStringList &voci, const QString &rientro = {})
{
    // children() keeps creation order, so the collected list follows the order in which the menus
    // were built.
    for (QObject *c : menu->children()) {
        if (vbctl::name(c).isEmpty()) // the menu bar's own parts
            continue;
        if (auto *sotto = qobject_cast<QMenu *>(c)) {
            voci << rientro + vbctl::name(sotto) + "=" + sotto->title();
            // Each submenu level adds two blanks of indent, and the expected list shows its
            // nesting the same way.
            raccogli(sotto, voci, rientro + "  ");
        } else if (auto *a = qobject_cast<QAction *>(c)) {
            // A checked action gets [x] and a disabled one gets [off]. In the expected tree, the
            // separators show up as disabled items with a caption of dashes.
            voci << rientro + vbctl::name(a) + "=" + a->text() + (a->isChecked() ? " [x]" : "") +
                        (a->isEnabled() ? "" : " [off]");
        }
    }
}

} // namespace

void TestProgetti::nameWindowTabOrder()
{
    FormWidget w(QStringLiteral("FormAvvio"));
    design::buildControls(&w, progetti::FormAvvio({}));
    w.show();
    QCOMPARE(ordineTab(w, "BottoneAvvio", 2), (QStringList{"BottoneAvvio", "Text1"}));
    // Label2 is a control array, and the second argument picks member 0 or 2 of it.
    QCOMPARE(vbctl::caption(w.control("Label2", 0)), QString("Lacunetto"));
    QCOMPARE(vbctl::caption(w.control("Nome")), QString("Nome"));
    QCOMPARE(vbctl::caption(w.control("Label2", 2)), QString("23.09.2005"));
    QCOMPARE(qobject_cast<QWidget *>(w.control("Label2", 0))->font().pointSizeF(), 99.0);
}

void TestProgetti::exerciseWindowControls()
{
    FormWidget w(QStringLiteral("FormLacunetto"));
    design::buildControls(&w, progetti::FormLacunetto());
    QVERIFY(qobject_cast<MultiLineTextBox *>(w.control("Text1")));
    auto *titolo = qobject_cast<Label *>(w.control("Label1"));
    QVERIFY(titolo);
    QCOMPARE(titolo->frameShape(), QFrame::Box);
    QCOMPARE(vbctl::backColor(titolo), 0xFFFFFF);
    auto *barra = qobject_cast<StatusBar *>(w.control("StatusBar1"));
    QCOMPARE(barra->panelCount(), 3);
    QCOMPARE(barra->panelText(3), QString("Nome non inserito"));
    auto *orologio = qobject_cast<VbTimer *>(w.control("Timer1"));
    QVERIFY(orologio);
    QCOMPARE(orologio->interval(), 1000);
    QCOMPARE(vbctl::caption(w.control("ALeft")), QString("\u2190"));
    QCOMPARE(vbctl::caption(w.control("ARight")), QString("\u2192"));
    QCOMPARE(qobject_cast<QWidget *>(w.control("ALeft"))->font().family(), QString("DejaVu Sans"));
    QCOMPARE(vbctl::foreColor(w.control("MostraTempo")), 0x0000FF);
    // The measure comes back as the design value, so it is compared with the layout number itself.
    QCOMPARE(vbctl::measure(w.control("Inserisci"), vbctl::Measure::Left), 6360.0);
}

void TestProgetti::wordButtonsInTwoColumns()
{
    FormWidget w(QStringLiteral("FormLacunetto"));
    design::buildControls(&w, progetti::FormLacunetto());
    // Command1 is a control array with exactly kBottoni members, indexed from 0.
    QCOMPARE(w.members("Command1").size(), progetti::kBottoni);
    for (int i = 0; i < progetti::kBottoni; ++i) {
        QObject *b = w.control("Command1", i);
        QVERIFY(b);
        // Even indices form the left column at 6120 and odd ones the right column at 7680. Each
        // pair shares a row, with rows 600 apart starting at 120. For example, button 5 sits at
        // left 7680, top 120 + 600 * 2 = 1320.
        QCOMPARE(vbctl::measure(b, vbctl::Measure::Left), i % 2 == 0 ? 6120.0 : 7680.0);
        QCOMPARE(vbctl::measure(b, vbctl::Measure::Top), 120.0 + 600 * (i / 2));
        QCOMPARE(vbctl::measure(b, vbctl::Measure::Width), 1455.0);
        QCOMPARE(vbctl::measure(b, vbctl::Measure::Height), 550.0);
    }
}

void TestProgetti::exerciseWindowTabOrder()
{
    FormWidget w(QStringLiteral("FormLacunetto"));
    design::buildControls(&w, progetti::FormLacunetto());
    // The form is shown before its focus chain is walked, as in the name-window test.
    w.show();
    // Expected order: the text box, then each word button in index order, then the two arrows and
    // the two command buttons. Array members are named with their index in parentheses.
    QStringList attesa{"Text1"};
    for (int i = 0; i < progetti::kBottoni; ++i)
        attesa << QString("Command1(%1)").arg(i);
    attesa << "ALeft"
           << "ARight"
           << "Ricomincia"
           << "Inserisci";
    // The expected size bounds the walk, so any controls later in the chain are never compared.
    QCOMPARE(ordineTab(w, "Text1", int(attesa.size())), attesa);
}

void TestProgetti::menuTree()
{
    FormWidget w(QStringLiteral("FormLacunetto"));
    // Only the menus are built here, without the controls.
    design::buildMenus(&w, progetti::menuFormLacunetto());
    QStringList voci;
    raccogli(w.menuBar(), voci);
    // Each separator item has a caption of 25 dashes.
    const QString linea(25, u'-');
    // Some captions end in blanks that belong to the design values, and the comparison needs them
    // to match exactly.
    const QStringList attese{"mnuImpostazioni=Impostazioni",
                             "  mnusuoni=Suoni",
                             "    suonisi=attivi",
                             "    suonino=disattivi",
                             "  mnuCompito=Modalità",
                             "    mnuNormale=esercizio",
                             "    mnuVerifica=verifica",
                             "    mnuline2=" + linea + " [off]",
                             "    mnuBottoni=pulsanti",
                             "    mnuModtesto=testo con lista",
                             "    mnunolista=testo senza lista",
                             "    mnulinea3N=" + linea + " [off]",
                             "    mnuMaiuscole=ignora maiuscole - minuscole [x]",
                             "    mnulinea1=" + linea + " [off]",
                             "  mnufont=Modifica font     ",
                             "    mnufonttesto=testo",
                             "    mnufontbottoni=bottoni",
                             "  mnuLanguages=Lingua",
                             "    mnuLanguage=mnuLanguage",
                             "  MenuInformazioni=Informazioni     ",
                             "    mnuDoc=documentazione",
                             "    mnuabout=about",
                             "mnuApri=Apri",
                             "MenuAzzera=Azzera conteggio",
                             "mnutesto=Leggi testo",
                             "mnuStampa=Stampa scheda",
                             "mnuEsci=Esci"};
    QCOMPARE(voci, attese);
    // The language menu also carries a tag, which is read back through vbctl::tag.
    QCOMPARE(vbctl::tag(w.control("mnuLanguages")), QString("Multi-Language Support"));
}

QTEST_MAIN(TestProgetti)
#include "tst_progetti.moc"
