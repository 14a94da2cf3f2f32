/*
 * Builds the design tables of the program's four windows, and the main window's menu tree, as
 * plain value lists. Each function fills design::Control or design::Menu values with a name, an
 * index, a place and size in twips, a caption and a font. It returns them in the order they are
 * pushed, which is the tab order. Small local helpers stamp the shared Comic Sans font, the two
 * appearance values of transparent labels and the disabled separator lines. Nothing is kept
 * between calls: each call builds a fresh list.
 */
#include "gapfill/ui/progetti.h"

namespace lacunetto {

namespace progetti {
namespace {

using design::Control;
using design::Kind;
using design::Menu;

design::Font comic(double size)
{
    // The third field is set true for every Comic Sans font made here; only the size varies.
    return {QStringLiteral("Comic Sans MS"), size, true};
}

// Takes the control by value and returns the changed copy, so it can wrap a design::control call
// directly.
Control trasparente(Control c)
{
    c.alignment = 2;
    c.backStyle = 0;
    return c;
}

// The disabled line of 25 hyphens that parts the mode menu.
Menu linea(const QString &name)
{
    return {.name = name, .caption = QString(25, u'-'), .enabled = false};
}

} // namespace

std::vector<Control> FormAvvio(const QString &figuraAvvio)
{
    std::vector<Control> t;
    // Spans the window's full width: left 0 plus width 8760 equals kAvvioLarghezza.
    t.push_back(trasparente(design::control(Kind::Label, QStringLiteral("Label2"), 0, {}, 0, 240,
                                            8760, 2520, QStringLiteral("Lacunetto"), comic(99))));
    Control avvio = design::control(Kind::CommandButton, QStringLiteral("BottoneAvvio"), -1, {},
                                    3240, 3960, 3480, 1560, QStringLiteral("Avvio"), comic(18));
    avvio.picture = figuraAvvio;
    t.push_back(avvio);
    t.push_back(trasparente(design::control(Kind::Label, QStringLiteral("Nome"), -1, {}, 240, 3000,
                                            2640, 600, QStringLiteral("Nome"), comic(20.25))));
    // The name box starts at 3000, which is 120 twips right of the Nome label's end at 240 + 2640
    // = 2880, on the same top.
    t.push_back(design::control(Kind::TextBox, QStringLiteral("Text1"), -1, {}, 3000, 3000, 4200,
                                600, {}, comic(17.25)));
    // A second Label2, told apart from the first only by its index, 2 against 0.
    t.push_back(
        trasparente(design::control(Kind::Label, QStringLiteral("Label2"), 2, {}, 5760, 6000, 2880,
                                    480, QStringLiteral("23.09.2005"), comic(14.25))));
    return t;
}

std::vector<Control> FormLacunetto()
{
    std::vector<Control> t;
    // The text area ends at 120 + 5895 = 6015, left of the button grid's first column at 6120.
    Control testo = design::control(Kind::TextBox, QStringLiteral("Text1"), -1, {}, 120, 720, 5895,
                                    5415, {}, design::arial(11.25, true));
    testo.multiLine = true;
    t.push_back(testo);
    Control titolo = design::control(Kind::Label, QStringLiteral("Label1"), -1, {}, 120, 120, 5895,
                                     495, {}, design::arial(12, true));
    titolo.backColor = 0xFFFFFF;
    titolo.alignment = 2;
    titolo.border = true;
    t.push_back(titolo);
    // The buttons fill two columns and kBottoni / 2 rows. Even i goes to left 6120 and odd i to
    // 7680, 105 twips past the first column's end at 7575; row i / 2 sits 600 lower per row. With
    // 22 buttons the last pair (i = 20, 21) has top 120 + 600 * 10 = 6120 and bottom 6670, inside
    // the 7350 height, and the right column ends at 9135, inside 9255.
    for (int i = 0; i < kBottoni; ++i) {
        t.push_back(design::control(Kind::CommandButton, QStringLiteral("Command1"), i, {},
                                    i % 2 == 0 ? 6120 : 7680, 120 + 600 * (i / 2), 1455, 550, {},
                                    design::arial(12, true)));
    }
    // Symbol would show its arrows as other letters here: the arrows are plain characters.
    const design::Font freccia{QStringLiteral("DejaVu Sans"), 18, true};
    t.push_back(design::control(Kind::CommandButton, QStringLiteral("ALeft"), -1, {}, 1920, 6360,
                                612, 372, QStringLiteral("\u2190"), freccia));
    t.push_back(design::control(Kind::CommandButton, QStringLiteral("ARight"), -1, {}, 2760, 6360,
                                612, 372, QStringLiteral("\u2192"), freccia));
    t.push_back(design::control(Kind::CommandButton, QStringLiteral("Ricomincia"), -1, {}, 3960,
                                6240, 1932, 495, QStringLiteral("Ricomincia"),
                                design::arial(16.5, true)));
    Control tempo =
        design::control(Kind::Label, QStringLiteral("MostraTempo"), -1, {}, 120, 6360, 1365, 330,
                        QStringLiteral("00:00:00"), {QStringLiteral("Verdana"), 13.5, true});
    tempo.foreColor = 0x0000FF;
    tempo.backStyle = 0;
    t.push_back(tempo);
    t.push_back(design::control(Kind::TextBox, QStringLiteral("Inserisci"), -1, {}, 6360, 2400,
                                2532, 492, {}, design::arial(12, true)));
    // The status bar gets zero place and size; its three panels come only as captions in items.
    Control barra =
        design::control(Kind::StatusBar, QStringLiteral("StatusBar1"), -1, {}, 0, 0, 0, 0);
    barra.items = {QStringLiteral("Esatti"), QStringLiteral("Errati"),
                   QStringLiteral("Nome non inserito")};
    t.push_back(barra);
    // Built field by field, not through design::control: the timer gets no place, size, caption or
    // font here.
    Control orologio;
    orologio.kind = Kind::Timer;
    orologio.name = QStringLiteral("Timer1");
    orologio.interval = 1000;
    t.push_back(orologio);
    return t;
}

std::vector<Control> formStampa(const QString &figuraStampa, const QString &figuraEsci)
{
    // The sheet ends at 120 + 6240 = 6360, left of the two buttons at 6720, which stack from 720
    // to 3000 and from 3960 to 6240.
    Control foglio = design::control(Kind::TextBox, QStringLiteral("txtCD"), -1, {}, 120, 120, 6240,
                                     6960, {}, design::arial(12, true));
    foglio.multiLine = true;
    Control stampa =
        design::control(Kind::CommandButton, QStringLiteral("btnCD"), -1, {}, 6720, 720, 2520, 2280,
                        QStringLiteral("Stampa"), design::arial(15.75, true));
    stampa.picture = figuraStampa;
    Control esci = design::control(Kind::CommandButton, QStringLiteral("BottoneEsci"), -1, {}, 6720,
                                   3960, 2520, 2280, QStringLiteral("Esci"), design::arial(27.75));
    esci.picture = figuraEsci;
    // Returned in tab order: the sheet first, then Stampa, then Esci.
    return {foglio, stampa, esci};
}

std::vector<Control> FormInfo()
{
    // Every label of this window shares Arial 14.25 and backStyle 0; only name, place, size and
    // caption differ.
    const auto etichetta = [](const QString &nome, double left, double top, double width,
                              double height, const QString &testo) {
        Control c = design::control(Kind::Label, nome, -1, {}, left, top, width, height, testo,
                                    design::arial(14.25));
        c.backStyle = 0;
        return c;
    };
    return {etichetta(QStringLiteral("Label1"), 240, 240, 5400, 1440, QStringLiteral("Label1")),
            etichetta(QStringLiteral("Label2"), 240, 1800, 5400, 960, QStringLiteral("Label2")),
            etichetta(QStringLiteral("Label3"), 240, 2880, 5400, 2160, QStringLiteral("Label3")),
            etichetta(QStringLiteral("Label4"), 5880, 240, 2880, 3600, QStringLiteral("Label1")),
            design::control(Kind::CommandButton, QStringLiteral("Command1"), -1, {}, 6360, 4680,
                            2160, 720, QStringLiteral("Chiudi"), design::arial(14.25))};
}

std::vector<Menu> menuFormLacunetto()
{
    using design::menuItem;
    Menu suoni{.name = QStringLiteral("mnusuoni"),
               .caption = QStringLiteral("Suoni"),
               .items = {menuItem(QStringLiteral("suonisi"), QStringLiteral("attivi")),
                         menuItem(QStringLiteral("suonino"), QStringLiteral("disattivi"))}};
    // The only menu item built with checked set, before it is placed in the mode submenu.
    Menu maiuscole =
        menuItem(QStringLiteral("mnuMaiuscole"), QStringLiteral("ignora maiuscole - minuscole"));
    maiuscole.checked = true;
    Menu modalita{
        .name = QStringLiteral("mnuCompito"),
        .caption = QStringLiteral("Modalità"),
        .items = {menuItem(QStringLiteral("mnuNormale"), QStringLiteral("esercizio")),
                  menuItem(QStringLiteral("mnuVerifica"), QStringLiteral("verifica")),
                  linea(QStringLiteral("mnuline2")),
                  menuItem(QStringLiteral("mnuBottoni"), QStringLiteral("pulsanti")),
                  menuItem(QStringLiteral("mnuModtesto"), QStringLiteral("testo con lista")),
                  menuItem(QStringLiteral("mnunolista"), QStringLiteral("testo senza lista")),
                  linea(QStringLiteral("mnulinea3N")), maiuscole,
                  linea(QStringLiteral("mnulinea1"))}};
    // Captions keep their trailing spaces as written, here and in Informazioni.
    Menu font{.name = QStringLiteral("mnufont"),
              .caption = QStringLiteral("Modifica font     "),
              .items = {menuItem(QStringLiteral("mnufonttesto"), QStringLiteral("testo")),
                        menuItem(QStringLiteral("mnufontbottoni"), QStringLiteral("bottoni"))}};
    // The language menu holds one item, named mnuLanguage with index 0, whose caption is its own
    // name.
    Menu lingue{.name = QStringLiteral("mnuLanguages"),
                .caption = QStringLiteral("Lingua"),
                .tag = QStringLiteral("Multi-Language Support"),
                .items = {{.name = QStringLiteral("mnuLanguage"),
                           .index = 0,
                           .caption = QStringLiteral("mnuLanguage")}}};
    Menu informazioni{
        .name = QStringLiteral("MenuInformazioni"),
        .caption = QStringLiteral("Informazioni     "),
        .items = {menuItem(QStringLiteral("mnuDoc"), QStringLiteral("documentazione")),
                  menuItem(QStringLiteral("mnuabout"), QStringLiteral("about"))}};
    // The top level: Impostazioni holds the five submenus built above, followed by five plain
    // items in menu-bar order.
    return {{.name = QStringLiteral("mnuImpostazioni"),
             .caption = QStringLiteral("Impostazioni"),
             .items = {suoni, modalita, font, lingue, informazioni}},
            menuItem(QStringLiteral("mnuApri"), QStringLiteral("Apri")),
            menuItem(QStringLiteral("MenuAzzera"), QStringLiteral("Azzera conteggio")),
            menuItem(QStringLiteral("mnutesto"), QStringLiteral("Leggi testo")),
            menuItem(QStringLiteral("mnuStampa"), QStringLiteral("Stampa scheda")),
            menuItem(QStringLiteral("mnuEsci"), QStringLiteral("Esci"))};
}

} // namespace progetti

} // namespace lacunetto
