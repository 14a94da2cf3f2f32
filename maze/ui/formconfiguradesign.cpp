/*
 * Builds the settings window's design table: first the labels and line that lie beneath the tab
 * strip, then the four tab pages, each as a frame followed by the controls that name it as their
 * container. Small helpers stamp out the recurring kinds (lines, labels, hidden controls, ticked
 * check boxes) on top of design::control, with this window's large Arial as the default font. The
 * tab captions come separately from schede(), because the table cannot describe a tab strip.
 * pagine() pushes the pages in the same order as the captions that schede() lists.
 */
#include "maze/ui/formconfiguradesign.h"

namespace trivanti {

namespace formconfigura {
namespace {

using design::arial;
using design::Control;
using design::Kind;

// Most of this window's controls use its large Arial.
Control controllo(Kind kind, const QString &name, int index, const QString &container, double left,
                  double top, double width, double height, const QString &caption = {},
                  const design::Font &font = arial(14.25))
{
    // Forwards every argument unchanged. The only thing it adds is the Arial 14.25 default, so a
    // caller that wants another face or size must pass a font explicitly.
    return design::control(kind, name, index, container, left, top, width, height, caption, font);
}

// For a Line, the end points x1, y1, x2, y2 are passed in the left, top, width and height slots.
// For example, LineaPareti1 runs from (840, 480) to (4080, 480), so its "width" slot holds 4080,
// not a length. The colour defaults to 0.
Control linea(const QString &name, const QString &container, double x1, double y1, double x2,
              double y2, int width, long long colour = 0)
{
    Control c = controllo(Kind::Line, name, -1, container, x1, y1, x2, y2);
    c.borderWidth = width;
    c.borderColor = colour;
    return c;
}

// Every label built here gets backStyle 0 and an Arial font. The caller chooses only the size.
Control etichetta(const QString &name, const QString &container, double left, double top,
                  double width, double height, const QString &caption, double size)
{
    Control c =
        controllo(Kind::Label, name, -1, container, left, top, width, height, caption, arial(size));
    c.backStyle = 0;
    return c;
}

// Built invisible, with no caption, in the default font. The user page then sets the list's and
// text box's font explicitly after building them.
Control nascosta(Kind kind, const QString &name, const QString &container, double left, double top,
                 double width, double height)
{
    Control c = controllo(kind, name, -1, container, left, top, width, height);
    c.visible = false;
    return c;
}

// Every check box built here starts ticked (value 1). CheckMaiuscolo sets its value back to 0
// afterwards.
Control spunta(const QString &name, const QString &container, double left, double top, double width,
               double height, const QString &caption, design::Font font)
{
    Control c =
        controllo(Kind::CheckBox, name, -1, container, left, top, width, height, caption, font);
    c.value = 1;
    return c;
}

// The Utente page holds OptionUtente indices 0 to 2, plus the hidden list and text box that sit at
// left 4560, level with the second and third options. Below those come two hidden notices and a
// hidden picture.
void paginaUtente(std::vector<Control> &t)
{
    const QString f = QStringLiteral("FrameUtente");
    t.push_back(controllo(Kind::Frame, f, -1, {}, 840, 1560, 9375, 6855));
    const QString voci[3] = {QStringLiteral("Utente predefinito"),
                             QStringLiteral("Modifica utente"), QStringLiteral("Nuovo utente")};
    const double alti[3] = {840, 1680, 2640};
    for (int i = 0; i < 3; ++i) {
        Control o = controllo(Kind::OptionButton, QStringLiteral("OptionUtente"), i, f, 360,
                              alti[i], 3855, 615, voci[i]);
        // Only index 0, Utente predefinito, starts selected, so the three options start with
        // exactly one checked.
        o.value = i == 0 ? 1 : 0;
        t.push_back(o);
    }
    Control elenco =
        nascosta(Kind::ListBox, QStringLiteral("ListModificaUtente"), f, 4560, 1800, 3135, 390);
    elenco.font = arial(14.25);
    t.push_back(elenco);
    Control nuovo =
        nascosta(Kind::TextBox, QStringLiteral("TextNuovoUtente"), f, 4560, 2640, 3135, 495);
    nuovo.font = arial(14.25);
    t.push_back(nuovo);
    // Says why a typed name cannot be a user's: it would put the profile outside its folder,
    // or it shows nothing.
    Control avviso = etichetta(QStringLiteral("LabelNomeNonValido"), f, 4560, 3240, 4455, 1335,
                               QStringLiteral("Questo nome non si può usare: deve avere almeno "
                                              "un carattere visibile, non deve contenere / o \\ "
                                              "né cominciare con un punto."),
                               11.25);
    avviso.visible = false;
    avviso.foreColor = 0x0000C0;
    t.push_back(avviso);
    // Says that the typed name is an existing user's, whose settings are now shown.
    Control esistente = etichetta(
        QStringLiteral("LabelUtenteEsistente"), f, 4560, 3240, 4455, 1335,
        QStringLiteral("Questo utente esiste già: ora sono in uso le sue impostazioni."), 11.25);
    esistente.visible = false;
    esistente.foreColor = 0x800000;
    t.push_back(esistente);
    t.push_back(nascosta(Kind::PictureBox, QStringLiteral("Picture2"), f, 480, 5280, 615, 615));
}

// On the Trivanti page, the left half holds three sample lines, seven line-width options in three
// rows, a note and CheckMuri. The right half holds five colour buttons, their samples and three
// check boxes.
void paginaTrivanti(std::vector<Control> &t)
{
    const QString f = QStringLiteral("FramePuzzle");
    t.push_back(controllo(Kind::Frame, f, -1, {}, 600, 1560, 9735, 6855));
    t.push_back(linea(QStringLiteral("LineaPareti1"), f, 840, 480, 4080, 480, 5));
    t.push_back(linea(QStringLiteral("LineaSelezione"), f, 840, 1080, 4080, 1080, 5, 0x0000FF));
    t.push_back(linea(QStringLiteral("LineaPareti2"), f, 840, 1680, 4080, 1680, 5));
    Control riferimento = linea(QStringLiteral("Line4"), f, 480, 480, 480, 1680, 1);
    riferimento.visible = false;
    t.push_back(riferimento);

    // Three rows of line-width options: equal widths, walls thinner, walls thicker.
    const double righe[3] = {2160, 2760, 3360};
    // primo and quanti split Option1 indices 0 to 6 into rows: 0, 1, 2 in row 0; 3, 4 in row 1; 5,
    // 6 in row 2. For example, index 4 is j = 1 of row 1, so its left is 600 + 720 = 1320 and its
    // top is 2760. Its caption is "5".
    const int primo[3] = {0, 3, 5};
    const int quanti[3] = {3, 2, 2};
    const QString titoli[3] = {
        QStringLiteral("Spessore di pareti e traccia movimento uguali"),
        QStringLiteral("Spessore delle pareti inferiore a quello dellatraccia"),
        QStringLiteral("Spessore delle pareti superiore a quello dellatraccia")};
    const QString nomiTitoli[3] = {QStringLiteral("Label2"), QStringLiteral("Label5"),
                                   QStringLiteral("Label3")};
    for (int r = 0; r < 3; ++r) {
        for (int j = 0; j < quanti[r]; ++j) {
            const int i = primo[r] + j;
            Control o =
                controllo(Kind::OptionButton, QStringLiteral("Option1"), i, f, 600 + 720 * j,
                          righe[r], 615, 495, QString::number(i + 1), arial(14.25, true));
            // Index 4 alone gets a different text colour from the other six options.
            o.foreColor = i == 4 ? 0x004000 : 0x000000;
            t.push_back(o);
        }
        // Each row's title sits 120 above its options, to their right at left 2760. For example,
        // Label5 titles row 1 at top 2640.
        t.push_back(etichetta(nomiTitoli[r], f, 2760, righe[r] - 120, 2880, 615, titoli[r], 11.25));
    }
    t.push_back(etichetta(
        QStringLiteral("Label1"), f, 240, 3840, 5055, 1935,
        QStringLiteral("attenzione, la combinazione di spessori che è stata scelta (pareti "
                       "labirinto e tracciato percorso) verrà modificata automaticamente nel "
                       "passaggio tra i vari livelli, per adattarsi alla modificazione di "
                       "dimensione dei trivanti, mantenendo però la proporzione degli spessori "
                       "delle linee"),
        12));
    t.push_back(spunta(QStringLiteral("CheckMuri"), f, 360, 5880, 5055, 615,
                       QStringLiteral("Utilizza linee anche nei primi livelli dei trivanti"),
                       arial(14.25)));

    const QString pulsanti[5] = {
        QStringLiteral("Command1"), QStringLiteral("CommandSceltaColoreLinea"),
        QStringLiteral("Command3"), QStringLiteral("CommandSceltaColoreLineaSelezione"),
        QStringLiteral("Command2")};
    const QString testi[5] = {QStringLiteral("Colore sfondo"),
                              QStringLiteral("Colore pareti del labirinto"),
                              QStringLiteral("Colore simbolo movimento"),
                              QStringLiteral("Colore linea del percorso in avanti"),
                              QStringLiteral("Colore linea del percorso di ritorno")};
    // The buttons stack 840 apart from top 480, so Command1 is at 480 and Command2 at 3840. The
    // Shape1 sample is pushed right after the third button (Command3, top 2160), to its right at
    // 8760, 2280.
    for (int i = 0; i < 5; ++i) {
        t.push_back(controllo(Kind::CommandButton, pulsanti[i], -1, f, 5760, 480 + 840 * i, 2655,
                              615, testi[i], arial(9.75)));
        if (i == 2) {
            Control simbolo =
                controllo(Kind::Shape, QStringLiteral("Shape1"), -1, f, 8760, 2280, 375, 375);
            simbolo.shape = 3;
            simbolo.backStyle = 1;
            simbolo.borderWidth = 0;
            t.push_back(simbolo);
        }
    }
    // Line1 and Line2 sit to the right of the fourth and fifth buttons (tops 3000 and 3840), at y
    // 3360 and 4200. They act as samples of the two path colours.
    t.push_back(linea(QStringLiteral("Line1"), f, 8520, 3360, 9480, 3360, 5));
    t.push_back(linea(QStringLiteral("Line2"), f, 8520, 4200, 9480, 4200, 5));
    t.push_back(spunta(QStringLiteral("CheckRetrocedi"), f, 5520, 4560, 4095, 615,
                       QStringLiteral("Modifica il colore del percorso quando retrocedi"),
                       arial(9.75)));
    t.push_back(spunta(QStringLiteral("CheckSuoni"), f, 5520, 5880, 4095, 375,
                       QStringLiteral("Attiva suoni"), arial(9.75)));
    t.push_back(spunta(QStringLiteral("CheckSuoni2"), f, 5520, 6360, 4095, 375,
                       QStringLiteral("Suono ad ogni movimento"), arial(9.75)));
    t.push_back(
        nascosta(Kind::PictureBox, QStringLiteral("PictureColori"), f, 8520, 5400, 1215, 1335));
}

void paginaCaratteri(std::vector<Control> &t)
{
    const QString f = QStringLiteral("FrameCaratteri");
    t.push_back(controllo(Kind::Frame, f, -1, {}, 720, 1680, 9495, 6735));
    Control c = spunta(QStringLiteral("CheckMaiuscolo"), f, 1080, 1440, 7455, 375,
                       QStringLiteral("Usa stampato maiuscolo"), arial(14.25));
    // Unlike every other check box made with spunta, upper case starts unticked.
    c.value = 0;
    t.push_back(c);
}

// The input page holds three Option4 modes, the system-pointer check box, the scanning colour
// button with its hidden sample, and the speed scroll bar with its label.
void paginaInput(std::vector<Control> &t)
{
    const QString f = QStringLiteral("FramePunt");
    t.push_back(controllo(Kind::Frame, f, -1, {}, 840, 1680, 9495, 6615));
    const QString voci[3] = {QStringLiteral("Tastiera  - frecce"),
                             QStringLiteral("Scansione manuale - spazio e invio "),
                             QStringLiteral("Scansione automatica - spazio")};
    // The first option is narrower so that it ends at 4695, before Check1 begins at 4800 on the
    // same top (960). The other two end at 6615, just short of CommandScansione at 6720 on the
    // second row's top (2280).
    const double larghezze[3] = {4215, 6135, 6135};
    for (int i = 0; i < 3; ++i) {
        t.push_back(controllo(Kind::OptionButton, QStringLiteral("Option4"), i, f, 480,
                              960 + 1320 * i, larghezze[i], 615, voci[i]));
    }
    Control sistema = controllo(Kind::CheckBox, QStringLiteral("Check1"), -1, f, 4800, 960, 4455,
                                615, QStringLiteral("Usa punt di sistema"), arial(12, true));
    t.push_back(sistema);
    t.push_back(controllo(Kind::CommandButton, QStringLiteral("CommandScansione"), -1, f, 6720,
                          2280, 1935, 855, QStringLiteral("Colore scansione"), arial(9.75)));
    t.push_back(
        nascosta(Kind::PictureBox, QStringLiteral("PictureScansione"), f, 6840, 480, 615, 615));
    Control barra =
        controllo(Kind::HScrollBar, QStringLiteral("HScroll3"), -1, f, 480, 4800, 7215, 375);
    // The bar's value is kept between 2 and 60 and starts at 4. Label7 below it has no caption at
    // design time.
    barra.min = 2;
    barra.max = 60;
    barra.value = 4;
    t.push_back(barra);
    t.push_back(etichetta(QStringLiteral("Label7"), f, 720, 5400, 6855, 375, {}, 11.25));
}

} // namespace

// Only the captions are filled in. The place and size come from the Schede member defaults (left
// 480, top 1080, 9975 by 7575).
Schede schede()
{
    Schede s;
    s.captions = {QStringLiteral("Utente"), QStringLiteral("Trivanti"), QStringLiteral("Caratteri"),
                  QStringLiteral("Modalità di input")};
    return s;
}

std::vector<Control> sottoSchede()
{
    std::vector<Control> t;
    // Label4 spans the top of the window above the tab strip, which starts at top 1080. It has no
    // caption at design time.
    Control nome = controllo(Kind::Label, QStringLiteral("Label4"), -1, {}, 960, 360, 7695, 615, {},
                             arial(15.75));
    nome.backColor = 0xFFFFFF;
    t.push_back(nome);
    // Hidden, at the window's origin, with its caption set at design time.
    Control dimensiona = etichetta(QStringLiteral("LabelDimensionaFont"), {}, 0, 0, 1935, 375,
                                   QStringLiteral("dimensiona font "), 8.25);
    dimensiona.visible = false;
    t.push_back(dimensiona);
    // Line3 is the only control in the table without a label's or frame's text. It runs
    // horizontally at y 7320.
    t.push_back(linea(QStringLiteral("Line3"), {}, 600, 7320, 6000, 7320, 1));
    return t;
}

// Each page's frame is pushed first, and then the controls that name it as container, so the four
// frames appear in the table in caption order.
std::vector<Control> pagine()
{
    std::vector<Control> t;
    paginaUtente(t);
    paginaTrivanti(t);
    paginaCaratteri(t);
    paginaInput(t);
    return t;
}

} // namespace formconfigura

} // namespace trivanti
