/*
 * Builds the settings window and keeps it in step with the app's shared state. Each control's
 * handler writes its value straight into m_app.stato. onActivate reads the state back into the
 * controls and calls those same handlers, so captions, colours and previews follow the stored
 * values. The chosen archive's previews load through one PictureLoader, parented to the window
 * widget and cleared before each reload. On unload the state is written to the settings file, and
 * a failure to write is reported through the app's notice.
 */
#include "memory/ui/formconfigurazione.h"

#include "memory/ui/vascorel2app.h"

#include "forms/controls.h"
#include "forms/designtable.h"
#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "forms/pictureloader.h"
#include "windowhelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QScrollBar>

namespace vascorel2 {

namespace {

using design::Control;
using design::Kind;

constexpr int kAnteprime = 20;
constexpr int kColori = 20;
// This is also the width of the design area, so each separator line runs from 30 in from the left
// edge to 30 short of the right.
constexpr double kLarghezza = 9390;
const QString kVelocita = QStringLiteral("HScroll1");
const QString kArchivio = QStringLiteral("HScroll6");
const QString kTutti = QStringLiteral("Check1");
const QString kAnteprima = QStringLiteral("Image1");
const QString kColore = QStringLiteral("Option4");
const QString kSansSerif = QStringLiteral("MS Sans Serif");

Control linea(const QString &nome, double y)
{
    // A line's measures are X1, Y1, X2, Y2.
    return design::control(Kind::Line, nome, -1, {}, 30, y, kLarghezza - 30, y);
}

Control etichetta(const QString &nome, double left, double top, double width, double height,
                  const QString &testo, const design::Font &font)
{
    Control c = design::control(Kind::Label, nome, -1, {}, left, top, width, height, testo, font);
    c.backStyle = 0;
    return c;
}

Control barra(const QString &nome, double left, double top, double width, int max, int value)
{
    Control c = design::control(Kind::HScrollBar, nome, -1, {}, left, top, width, 375);
    c.min = 1;
    c.max = max;
    c.value = value;
    return c;
}

std::vector<Control> controlli()
{
    std::vector<Control> t;
    Control velocita = etichetta(QStringLiteral("Label1"), 600, 105, 2055, 375,
                                 QStringLiteral("Velocità"), design::arial(12, true));
    velocita.alignment = 1;
    t.push_back(velocita);
    t.push_back(barra(kVelocita, 2760, 75, 5055, 20, 15));
    t.push_back(
        etichetta(QStringLiteral("Label3"), 2040, 435, 735, 255, QStringLiteral("veloce"), {}));
    t.push_back(
        etichetta(QStringLiteral("Label4"), 7440, 435, 615, 255, QStringLiteral("lento"), {}));
    t.push_back(linea(QStringLiteral("Line3"), 840));
    t.push_back(etichetta(QStringLiteral("Label2"), 120, 960, 1935, 615,
                          QStringLiteral("Archivio da utilizzare"), design::arial(12, true)));
    t.push_back(barra(kArchivio, 2160, 960, 3615, 10, 1));
    t.push_back(design::control(Kind::CheckBox, kTutti, -1, {}, 5880, 960, 3255, 375,
                                QStringLiteral("Utilizza tutti gli archivi"),
                                {kSansSerif, 12, true}));
    // Two rows of ten previews, 600 apart. Preview 13 sits at left 120 + 600 × 3 = 1920 in the
    // second row, at top 2160.
    for (int i = 0; i < kAnteprime; ++i) {
        Control c = design::control(Kind::Image, kAnteprima, i, {}, 120 + 600 * (i % 10),
                                    i < 10 ? 1560 : 2160, 495, 495);
        c.stretch = true;
        c.border = true;
        t.push_back(c);
    }
    t.push_back(linea(QStringLiteral("Line1"), 2760));
    t.push_back(etichetta(QStringLiteral("Label5"), 120, 2880, 2535, 375,
                          QStringLiteral("Colore sfondo"), {kSansSerif, 12, true}));
    const double colonne[4] = {360, 2475, 4560, 6960};
    // Four columns of five colours. Colour 12 goes to column 12 / 5 = 2, at left 4560, and to row
    // 12 % 5 = 2, at top 3405 + 720 = 4125. Every caption starts as Option4, and onActivate
    // replaces it with the colour's name.
    for (int i = 0; i < kColori; ++i) {
        t.push_back(design::control(Kind::OptionButton, kColore, i, {}, colonne[i / 5],
                                    3405 + 360 * (i % 5), 2055, 315, QStringLiteral("Option4"),
                                    {kSansSerif, 8.25, true}));
    }
    t.push_back(linea(QStringLiteral("Line2"), 5160));
    return t;
}

} // namespace

FormConfigurazione::FormConfigurazione(Vascorel2App &app)
    : Finestra(QStringLiteral("FormConfigurazione"), app)
{
}

FormWidget *FormConfigurazione::buildWindow()
{
    auto *w = new FormWidget(name());
    // Created with the widget as its parent, before any preview needs it.
    m_anteprime = new PictureLoader(w);
    design::buildControls(w, controlli());
    design::buildMenus(w, {design::menuItem(QStringLiteral("mnuTorna"),
                                            QStringLiteral("Torna al menù            "))});
    vbctl::setBackColor(w, 0xC0FFC0);
    windowhelpers::setDesignArea(w, kLarghezza, 5415);

    auto *velocita = qobject_cast<QScrollBar *>(w->control(kVelocita));
    auto *archivio = qobject_cast<QScrollBar *>(w->control(kArchivio));
    // Both bars report through valueChanged, so keys, clicks and setValue calls all reach the
    // handlers; onActivate blocks this for the archive bar.
    connect(velocita, &QScrollBar::valueChanged, this, &FormConfigurazione::HScroll1_Change);
    connect(archivio, &QScrollBar::valueChanged, this, &FormConfigurazione::HScroll6_Change);
    auto *tutti = qobject_cast<QCheckBox *>(w->control(kTutti));
    connect(tutti, &QCheckBox::clicked, this, &FormConfigurazione::Check1_Click);
    connect(qobject_cast<QAction *>(w->control(QStringLiteral("mnuTorna"))), &QAction::triggered,
            this, &FormConfigurazione::mnuTorna_Click);

    // The focus starts on the speed bar; then the archive bar, the colours from the last
    // up, the all-archives box.
    QWidget *prima = velocita;
    QWidget::setTabOrder(prima, archivio);
    prima = archivio;
    // Walking the colours from last to first chains them after the archive bar in the order 19, 18
    // … 0. The box then follows colour 0.
    for (int i = kColori - 1; i >= 0; --i) {
        auto *o = qobject_cast<QRadioButton *>(w->control(kColore, i));
        connect(o, &QRadioButton::clicked, this, [this, i] { Option4_Click(i); });
        QWidget::setTabOrder(prima, o);
        prima = o;
    }
    QWidget::setTabOrder(prima, tutti);
    return w;
}

void FormConfigurazione::onActivate()
{
    Finestra::onActivate();
    const Vascorel2 &s = m_app.stato;
    auto *tutti = ctl<QCheckBox>(kTutti);
    vbctl::setBackColor(tutti, s.BackColorSetting);
    vbctl::setBackColor(widget(), s.BackColorSetting);

    // Setting a bar to its value already shown raises no change: show the caption anyway.
    auto *velocita = ctl<QScrollBar>(kVelocita);
    velocita->setValue(s.DisplaySpeed);
    HScroll1_Change();
    auto *archivio = ctl<QScrollBar>(kArchivio);
    // The maximum is raised to the archive count before the value is set; otherwise the bar would
    // clamp a stored number above its design maximum of 10.
    archivio->setMaximum(Vascorel2::kArchives);
    {
        // Blocked so HScroll6_Change does not fire here. The previews are loaded once below, or
        // not at all when all archives are in use.
        const QSignalBlocker quiet(archivio);
        archivio->setValue(s.ArchiveNumber);
    }
    vbctl::setCaption(ctl(QStringLiteral("Label2")),
                      QStringLiteral("Archivio in uso ") + QString::number(archivio->value()));

    // When the box is checked, the previews are hidden and none are loaded; when it is unchecked,
    // the current archive's previews load.
    if (s.UseAllArchives) {
        tutti->setChecked(true);
        Check1_Click();
        vbctl::setVisible(ctl(QStringLiteral("Label2")), false);
        vbctl::setVisible(archivio, false);
    } else {
        tutti->setChecked(false);
        caricaAnteprime();
    }

    for (int i = 0; i < kColori; ++i) {
        QObject *o = ctl(kColore, i);
        vbctl::setCaption(o, s.ColorNames[i]);
        vbctl::setBackColor(o, s.BackColorSetting);
    }
    int scelto = -1;
    // Every colour equal to the stored background gets checked, and scelto keeps the last one
    // found. If none matches, scelto stays -1 and the loop below changes no focus policy.
    for (int i = 0; i < kColori; ++i) {
        if (s.ColorValues[i] == s.BackColorSetting) {
            ctl<QRadioButton>(kColore, i)->setChecked(true);
            Option4_Click(i);
            scelto = i;
        }
    }
    // The colours are one stop for Tab, at the one selected, where the arrows go on from.
    for (int i = 0; i < kColori && scelto >= 0; ++i)
        ctl<QWidget>(kColore, i)->setFocusPolicy(i == scelto ? Qt::StrongFocus : Qt::ClickFocus);
    // The focus is set last, after the checks above, so the keyboard always starts on the speed
    // bar.
    velocita->setFocus();
}

void FormConfigurazione::HScroll1_Change()
{
    const int valore = ctl<QScrollBar>(kVelocita)->value();
    vbctl::setCaption(ctl(QStringLiteral("Label1")),
                      QStringLiteral("velocità = ") + QString::number(valore));
    // Written at once to the shared state, which onUnload saves.
    m_app.stato.DisplaySpeed = valore;
}

void FormConfigurazione::HScroll6_Change()
{
    m_app.stato.ArchiveNumber = ctl<QScrollBar>(kArchivio)->value();
    vbctl::setCaption(ctl(QStringLiteral("Label2")),
                      QStringLiteral("Archivio in uso ") +
                          QString::number(m_app.stato.ArchiveNumber));
    caricaAnteprime();
}

void FormConfigurazione::Check1_Click()
{
    // Reads the box's state rather than toggling a flag, so the call after setChecked in
    // onActivate gives the same result as a click.
    const bool tutti = ctl<QCheckBox>(kTutti)->isChecked();
    m_app.stato.UseAllArchives = tutti;
    vbctl::setVisible(ctl(QStringLiteral("Label2")), !tutti);
    vbctl::setVisible(ctl(kArchivio), !tutti);
    for (int i = 0; i < kAnteprime; ++i)
        vbctl::setVisible(ctl(kAnteprima, i), !tutti);
    if (!tutti)
        caricaAnteprime();
}

void FormConfigurazione::Option4_Click(int index)
{
    Vascorel2 &s = m_app.stato;
    // Repaints the window, every colour button and the box, because each of their backgrounds is
    // set apart from the window's.
    s.BackColorSetting = s.ColorValues[index];
    vbctl::setBackColor(widget(), s.BackColorSetting);
    for (int i = 0; i < kColori; ++i)
        vbctl::setBackColor(ctl(kColore, i), s.BackColorSetting);
    vbctl::setBackColor(ctl(kTutti), s.BackColorSetting);
}

void FormConfigurazione::mnuTorna_Click()
{
    tornaAlMenu();
}

void FormConfigurazione::onUnload()
{
    // A file that cannot be written leaves the settings in memory for this run, and says so
    // once.
    m_app.avvisoImpostazioni.afterSave(m_app.stato.WriteSettings(), m_app.stato.settingsFile());
}

// Fills the previews with pictures 1 to 20 of the current archive. Pictures are numbered from 1
// while the boxes are indexed from 0, so box 0 shows picture 1.
void FormConfigurazione::caricaAnteprime()
{
    // A file replaced since the last look shows as it is now.
    m_anteprime->forget();
    for (int i = 0; i < kAnteprime; ++i) {
        m_anteprime->show(ctl<ImageBox>(kAnteprima, i),
                          m_app.stato.picturePath(m_app.stato.ArchiveNumber, i + 1));
    }
}

} // namespace vascorel2
