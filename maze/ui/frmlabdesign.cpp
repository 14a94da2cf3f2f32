/*
 * Builds the design tables of the three maze windows from one set of functions, choosing names,
 * sizes, controls and menus by FinestraLabirinto. In each switch the Lab3 case falls through to
 * the return after it, which also serves any value outside the enum. controlli lists the maze
 * picture, the goal image, either the wall template or a hidden print picture, the forward button,
 * the rewards, the timer, the status bar and the scanning pictures. The running game adds a frame
 * that holds its button, rewards, lives and speed controls. menu gives every window the same
 * Trivanti menu, with the wall-style item only in Lab0 and a Pausa menu only in Lab1.
 */
#include "maze/ui/frmlabdesign.h"

namespace trivanti {

namespace frmlab {
namespace {

using design::Control;
using design::Kind;

design::Menu separatore(const QString &name)
{
    // A disabled item whose caption is 22 hyphens serves as a divider.
    design::Menu m = design::menuItem(name, QString(22, u'-'));
    m.enabled = false;
    return m;
}

} // namespace

QString nome(FinestraLabirinto finestra)
{
    switch (finestra) {
    case FinestraLabirinto::Lab0:
        return QStringLiteral("frmLab0");
    case FinestraLabirinto::Lab1:
        return QStringLiteral("frmLab1");
    case FinestraLabirinto::Lab3:
        break;
    }
    return QStringLiteral("frmLab3");
}

double larghezza(FinestraLabirinto finestra)
{
    switch (finestra) {
    case FinestraLabirinto::Lab0:
        return 9255;
    case FinestraLabirinto::Lab1:
        return 9675;
    case FinestraLabirinto::Lab3:
        break;
    }
    return 8400;
}

double altezza(FinestraLabirinto finestra)
{
    switch (finestra) {
    case FinestraLabirinto::Lab0:
        return 6480;
    case FinestraLabirinto::Lab1:
        return 6600;
    case FinestraLabirinto::Lab3:
        break;
    }
    return 6255;
}

std::vector<Control> controlli(FinestraLabirinto finestra, const FileProgramma &file)
{
    // Many of the positions below depend on whether this is the running game.
    const bool corsa = finestra == FinestraLabirinto::Lab1;
    std::vector<Control> t;

    // The running game's picture sits at 0,0; the other windows inset it by 120 twips.
    const double bordo = corsa ? 0 : 120;
    Control labirinto =
        design::control(Kind::PictureBox, "pictureLabirinto", -1, {}, bordo, bordo, 5325, 4725);
    labirinto.backColor = 0xFFFFFF;
    t.push_back(labirinto);
    // Image2's parent is the maze picture, so its position is inside the maze.
    Control arrivo = design::control(Kind::Image, "Image2", -1, "pictureLabirinto", 0, 0, 855, 735);
    arrivo.stretch = true;
    // Image2 starts hidden only in Lab0, whose window shows it once the goal is inserted.
    arrivo.visible = finestra != FinestraLabirinto::Lab0;
    t.push_back(arrivo);
    if (finestra == FinestraLabirinto::Lab0) {
        Control muro =
            design::control(Kind::PictureBox, "PictureMuri", 0, "pictureLabirinto", 0, 0, 900, 900);
        muro.picture = file(QStringLiteral("immagini/muro0.png"));
        muro.visible = false;
        t.push_back(muro);
    } else {
        Control stampa =
            design::control(Kind::PictureBox, "pictureStampa", -1, {}, 600, 480, 3495, 2295);
        stampa.visible = false;
        t.push_back(stampa);
    }

    // The running game keeps its button, rewards and lives in a frame under the maze.
    QString sotto;
    if (corsa) {
        // In the running game the frame's name becomes the parent of the following controls;
        // elsewhere the empty name leaves them on the form.
        t.push_back(design::control(Kind::Frame, "FrameSotto", -1, {}, 120, 4800, 9255, 1455));
        sotto = QStringLiteral("FrameSotto");
    }
    Control avanti =
        design::control(Kind::CommandButton, "BottoneAvanti", -1, sotto, corsa ? 7320 : 7080,
                        corsa ? 240 : 4920, 1725, finestra == FinestraLabirinto::Lab0 ? 660 : 780);
    avanti.picture = file(QStringLiteral("immagini/avanti.png"));
    avanti.font = design::arial(14.25, true);
    avanti.visible = false;
    t.push_back(avanti);

    const double premio = corsa ? 495 : 615;
    for (int i = 0; i < 4; ++i) {
        // Rewards are spaced by their side plus 120: for i = 2 the left edge is 240 + 2 × 615 =
        // 1470 in the running game and 240 + 2 × 735 = 1710 elsewhere.
        Control img = design::control(Kind::Image, "Image1", i, sotto, 240 + i * (premio + 120),
                                      corsa ? 120 : 4920, premio, premio);
        // The files premio0.png to premio3.png, one for each reward.
        img.picture = file(QStringLiteral("immagini/premio%1.png").arg(i));
        img.stretch = true;
        img.visible = false;
        t.push_back(img);
    }
    if (corsa) {
        // Five lives images 600 apart, from 2880 to 2880 + 4 × 600 = 5280.
        for (int i = 0; i < 5; ++i) {
            Control sole =
                design::control(Kind::Image, "ImageSole", i, sotto, 2880 + i * 600, 120, 495, 495);
            sole.picture = file(QStringLiteral("immagini/sole.png"));
            sole.stretch = true;
            t.push_back(sole);
        }
        Control velocita =
            design::control(Kind::HScrollBar, "HScroll1", -1, sotto, 2880, 780, 2895, 255);
        // The speed range is 1 to 25; frmLab1 sets the value to 12 at layout.
        velocita.min = 1;
        velocita.max = 25;
        velocita.value = 1;
        t.push_back(velocita);
        Control lento = design::control(Kind::Label, "Label1", -1, sotto, 2880, 1080, 1095, 255);
        lento.caption = QStringLiteral("lento");
        lento.backStyle = 0;
        t.push_back(lento);
        Control veloce = design::control(Kind::Label, "Label2", -1, sotto, 4680, 1080, 1095, 255);
        veloce.caption = QStringLiteral("veloce");
        veloce.alignment = 1;
        veloce.backStyle = 0;
        t.push_back(veloce);
    }

    Control timer = design::control(Kind::Timer, "Timer1", -1, {}, 0, 0, 0, 0);
    timer.enabled = false;
    // The timer is off at design time with a 100 ms interval; the windows switch it on at run
    // time.
    timer.interval = 100;
    t.push_back(timer);

    Control barra = design::control(Kind::StatusBar, "StatusBar1", -1, {}, 0, 0, 0, 375);
    // Every window has these four items; the running game gets a fifth, empty one.
    barra.items = {QString(), QStringLiteral("Livello"), QStringLiteral("Boing"),
                   QStringLiteral("Passi")};
    if (corsa)
        barra.items.append(QString());
    t.push_back(barra);

    // The scanning pictures exist only outside the running game, whose window sets up no scanning
    // controls.
    if (!corsa) {
        Control manuale =
            design::control(Kind::PictureBox, "PictureScansioneManuale", -1, {}, 0, 0, 615, 495);
        manuale.visible = false;
        t.push_back(manuale);
        Control automatica = design::control(Kind::PictureBox, "PictureScansioneAutomatica", -1, {},
                                             720, 0, 495, 495);
        automatica.visible = false;
        t.push_back(automatica);
    }
    return t;
}

std::vector<design::Menu> menu(FinestraLabirinto finestra)
{
    design::Menu trivanti =
        design::menuItem(QStringLiteral("mnuTrivanti"), QStringLiteral("Trivanti"));
    trivanti.items.push_back(design::menuItem(QStringLiteral("mnuNuovo"), QStringLiteral("Nuovo"),
                                              QStringLiteral("Ctrl+N")));
    trivanti.items.push_back(design::menuItem(
        QStringLiteral("mnuRicomincia"), QStringLiteral("Ricomincia"), QStringLiteral("Ctrl+R")));
    trivanti.items.push_back(design::menuItem(QStringLiteral("mnuColora"),
                                              QStringLiteral("Colora l'intera casella"),
                                              QStringLiteral("Ctrl+C")));
    trivanti.items.push_back(separatore(QStringLiteral("mnuLinea1")));
    // The wall-style item exists only in Lab0; frmLab0 replaces its caption at run time.
    if (finestra == FinestraLabirinto::Lab0) {
        trivanti.items.push_back(design::menuItem(
            QStringLiteral("mnuLineeMuri"), QStringLiteral("Usa linee"), QStringLiteral("Ctrl+M")));
    }
    trivanti.items.push_back(design::menuItem(QStringLiteral("mnuLinee"),
                                              QStringLiteral("Modifica spessore linee"),
                                              QStringLiteral("Ctrl+L")));
    trivanti.items.push_back(separatore(QStringLiteral("mnulinea2")));
    trivanti.items.push_back(design::menuItem(QStringLiteral("mnuStampa"), QStringLiteral("Stampa"),
                                              QStringLiteral("Ctrl+S")));

    std::vector<design::Menu> menus{trivanti};
    // The Pausa menu, only in Lab1, sits between the Trivanti menu and the exit item.
    if (finestra == FinestraLabirinto::Lab1)
        menus.push_back(design::menuItem(QStringLiteral("mnuPausa"), QStringLiteral("&Pausa")));
    menus.push_back(design::menuItem(QStringLiteral("mnuEsci"), QStringLiteral("Torna al menù")));
    return menus;
}

} // namespace frmlab

} // namespace trivanti
