/*
 * Describes the print window's layout as data, in the same units as the window size that
 * createWidget converts from twips. controlli() lists each control with its kind, container,
 * position, size, caption and font. frecce() lists the arrow controls with their buddy text boxes
 * and ranges, and ordineTab() gives the tab order by control name. frmStampa::createWidget builds
 * the controls from the first list, then adds the arrows, then chains the tab order, looking up
 * every name it uses among the controls already built.
 */
#include "printpreview/ui/frmstampadesign.h"

namespace frmstampa {
namespace {

using design::arial;
using design::Control;
using design::Kind;

// The right-aligned labels end where their fields begin, and our fields have no sunken edge
// to keep the text apart: the fields (with their arrows) stand this much to the right.
constexpr double kStaccoCampi = 90;

// The window's own font, for the controls the design gives none (those inside a frame would
// otherwise take the frame's).
design::Font predefinito()
{
    // Given to the printer combo, the four margin and size boxes and the in-progress label; every
    // other control names an Arial size.
    return {QStringLiteral("MS Sans Serif"), 8.25};
}

Control etichetta(const QString &name, const QString &container, double left, double top,
                  double width, double height, const QString &caption, double size)
{
    // Every label built here is right-aligned, so its text ends against the field to its right.
    Control c = design::control(Kind::Label, name, -1, container, left, top, width, height, caption,
                                arial(size));
    c.alignment = 1;
    c.backStyle = 0;
    return c;
}

} // namespace

std::vector<Control> controlli()
{
    std::vector<Control> t;
    // Each frame or picture box is listed before the controls that name it as their container.
    t.push_back(design::control(Kind::Frame, "zFrame1", -1, {}, 840, 240, 7215, 1095, "Stampante",
                                arial(12)));
    t.push_back(etichetta("zLabel1", "zFrame1", 120, 480, 1095, 315, "Nome:", 11.25));
    // The combo takes only names from its list, so a printer can be chosen only among those
    // listed.
    Control cbo = design::control(Kind::ComboBox, "cboPrinterNames", -1, "zFrame1",
                                  1200 + kStaccoCampi, 480, 3255, 315, {}, predefinito());
    cbo.listOnly = true;
    t.push_back(cbo);
    t.push_back(design::control(Kind::CommandButton, "cmdProprieta", -1, "zFrame1", 4680, 360, 1815,
                                555, "Proprietà", arial(12)));

    t.push_back(design::control(Kind::Frame, "fraFoglio", -1, {}, 360, 1560, 5055, 2535, "Foglio",
                                arial(12)));
    // shpFoglio, shpBordo and picPreview all start at 360,360 inside fraFoglio; the grey shape is
    // drawn first, so it lies beneath the other two.
    Control cornice =
        design::control(Kind::Shape, "shpFoglio", -1, "fraFoglio", 360, 360, 2895, 1815);
    cornice.backStyle = 1;
    cornice.backColor = 0x808080;
    cornice.borderColor = 0x808080;
    t.push_back(cornice);
    Control bordo = design::control(Kind::Shape, "shpBordo", -1, "fraFoglio", 360, 360, 2805, 1845);
    bordo.borderColor = 0x000000;
    bordo.borderStyle = 3;
    t.push_back(bordo);
    Control pagina =
        design::control(Kind::PictureBox, "picPreview", -1, "fraFoglio", 360, 360, 2415, 1455);
    pagina.backColor = 0xFFFFFF;
    t.push_back(pagina);
    // Starts hidden; stampa() centres it in picPreview and shows it while a job runs.
    Control inCorso = design::control(Kind::Label, "lblStampaInCorso", -1, "picPreview", 360, 600,
                                      1095, 495, "Stampa in corso...", predefinito());
    inCorso.backColor = 0x00FFFF;
    inCorso.alignment = 2;
    inCorso.visible = false;
    t.push_back(inCorso);
    // The hint next to the sheet, transparent over the frame.
    Control suggerimento =
        design::control(Kind::Label, "Label1", -1, "fraFoglio", 3360, 480, 1455, 1215,
                        "Clicca sul foglio per l'anteprima di stampa", arial(12));
    suggerimento.backStyle = 0;
    t.push_back(suggerimento);

    // The printer picture is stretched to the control; onActivate hides it when the source is
    // valid.
    Control stampante = design::control(Kind::Image, "imgPrinter", -1, {}, 2280, 2400, 1320, 1065);
    stampante.stretch = true;
    stampante.picture = QStringLiteral(":/printpreview/stampante.png");
    t.push_back(stampante);
    Control copie = design::control(Kind::Label, "lblLblNCopie", -1, {}, 5880, 2760, 1215, 375,
                                    "N. di copie:", arial(11.25));
    copie.backStyle = 0;
    t.push_back(copie);
    t.push_back(
        design::control(Kind::TextBox, "txtNCopies", -1, {}, 5880, 3120, 945, 345, {}, arial(12)));

    t.push_back(design::control(Kind::Frame, "zFrame2", -1, {}, 120, 4320, 4215, 1695,
                                "Margini Stampa", arial(12)));
    t.push_back(etichetta("zLabel7", "zFrame2", 120, 360, 795, 285, "S&inistro:", 9.75));
    t.push_back(etichetta("zLabel9", "zFrame2", 0, 840, 915, 285, "S&uperiore:", 9.75));
    // The margin boxes are shifted right by kStaccoCampi, like their arrows in frecce(), so each
    // arrow stays beside its box.
    t.push_back(design::control(Kind::TextBox, "txtPrX", -1, "zFrame2", 960 + kStaccoCampi, 360,
                                705, 285, {}, predefinito()));
    t.push_back(design::control(Kind::TextBox, "txtPrY", -1, "zFrame2", 960 + kStaccoCampi, 840,
                                705, 285, {}, predefinito()));
    // Zeroes both margins.
    Control origine = design::control(Kind::CommandButton, "cmdOrigine", -1, "zFrame2", 2160, 360,
                                      1695, 795, "Alto sinistra", arial(12));
    origine.toolTip = QStringLiteral("Imposta i margini a 0");
    t.push_back(origine);
    t.push_back(design::control(Kind::CheckBox, "chkCentro", -1, "zFrame2", 240, 1320, 3015, 255,
                                "Stampa &al centro", arial(9.75)));

    t.push_back(design::control(Kind::Frame, "zFrame3", -1, {}, 4560, 4320, 4215, 1695,
                                "Dimensioni Stampa", arial(12)));
    t.push_back(etichetta("zLabel8", "zFrame3", 0, 360, 1155, 285, "Largh&ezza:", 9.75));
    t.push_back(etichetta("zLabel2", "zFrame3", 240, 840, 915, 285, "Alte&zza:", 9.75));
    // Width and height boxes start 240 further right than the margin boxes, following their longer
    // labels.
    t.push_back(design::control(Kind::TextBox, "txtPrW", -1, "zFrame3", 1200 + kStaccoCampi, 360,
                                705, 285, {}, predefinito()));
    t.push_back(design::control(Kind::TextBox, "txtPrH", -1, "zFrame3", 1200 + kStaccoCampi, 840,
                                705, 285, {}, predefinito()));
    // Sets the size to the whole sheet.
    Control massima = design::control(Kind::CommandButton, "cmdMax", -1, "zFrame3", 2400, 360, 1455,
                                      795, "Massima", arial(12));
    massima.toolTip = QStringLiteral("Usa tutto il foglio");
    t.push_back(massima);
    Control proporzioni = design::control(Kind::CheckBox, "chkProporzioni", -1, "zFrame3", 240,
                                          1320, 3495, 255, "&Mantieni proporzioni", arial(9.75));
    // Proportions are kept by default.
    proporzioni.value = 1;
    t.push_back(proporzioni);

    // The print button alone uses a bold font.
    t.push_back(design::control(Kind::CommandButton, "cmdStampa", -1, {}, 3840, 6240, 2295, 735,
                                "Stampa", arial(12, true)));
    t.push_back(design::control(Kind::CommandButton, "cmdChiudi", -1, {}, 6480, 6240, 2295, 735,
                                "&Chiudi", arial(14.25)));

    // The zoom panel starts hidden; its tooltip, like that of picPreviewZoom inside it, reads
    // Chiudi.
    Control zoom = design::control(Kind::PictureBox, "picZoom", -1, {}, 240, 0, 8775, 1515);
    zoom.backColor = 0xC8D0D4;
    zoom.visible = false;
    zoom.toolTip = QStringLiteral("Chiudi");
    t.push_back(zoom);
    // A white square with a black border drawn behind picPreviewZoom, which starts 60 further
    // right and down inside it.
    Control foglioZoom =
        design::control(Kind::Shape, "shpFoglioZoom", -1, "picZoom", 3780, 1200, 315, 315);
    foglioZoom.backStyle = 1;
    foglioZoom.backColor = 0xFFFFFF;
    foglioZoom.fillColor = 0xFFFFFF;
    foglioZoom.borderColor = 0x000000;
    t.push_back(foglioZoom);
    Control paginaZoom =
        design::control(Kind::PictureBox, "picPreviewZoom", -1, "picZoom", 3840, 1260, 195, 195);
    paginaZoom.backColor = 0xFFFFFF;
    paginaZoom.toolTip = QStringLiteral("Chiudi");
    t.push_back(paginaZoom);
    return t;
}

std::vector<Frecce> frecce()
{
    // Fields are name, container (empty for the client area), left, top, width, height, buddy and
    // range. Copies go from 1 to 100, margins from -2000 to 2000 and sizes from 2 to 2000. updPrX
    // starts where its box ends: 960 + 705 = 1665, both shifted by kStaccoCampi.
    return {
        {"updNCopies", {}, 6960, 3165, 240, 285, "txtNCopies", 1, 100},
        {"updPrX", "zFrame2", 1665 + kStaccoCampi, 360, 240, 285, "txtPrX", -2000, 2000},
        {"updPrY", "zFrame2", 1680 + kStaccoCampi, 840, 240, 285, "txtPrY", -2000, 2000},
        {"updPrW", "zFrame3", 1905 + kStaccoCampi, 360, 240, 285, "txtPrW", 2, 2000},
        {"updPrH", "zFrame3", 1920 + kStaccoCampi, 840, 240, 285, "txtPrH", 2, 2000},
    };
}

QStringList ordineTab()
{
    // Each name follows the one before it in the tab cycle, from the printer list down to Chiudi.
    return {"cboPrinterNames", "cmdProprieta",   "cmdStampa", "txtNCopies", "txtPrX",
            "txtPrY",          "cmdOrigine",     "chkCentro", "txtPrW",     "txtPrH",
            "cmdMax",          "chkProporzioni", "cmdChiudi"};
}

} // namespace frmstampa
