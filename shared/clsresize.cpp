/*
 * Records each control's geometry once and rescales it from those records. CaptureControls stores
 * the inner size and four measures per control in whole twips. ResizeControls multiplies the
 * records by present over recorded size: the horizontal ratio for left and width, the vertical one
 * for top and height.
 */
#include "clsresize.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "twips.h"
#include "vbmath.h"

#include <QScreen>

#include <array>
#include <cmath>

namespace {

using vbctl::Measure;

constexpr std::array<Measure, 4> kMeasures = {Measure::Left, Measure::Top, Measure::Width,
                                              Measure::Height};
constexpr std::array<char16_t, 4> kLetters = {u'L', u'T', u'W', u'H'};

qint32 wholeTwips(double v)
{
    return static_cast<qint32>(vb::round(v));
}

} // namespace

void clsResize::CaptureControls()
{
    m_capturedWidth = wholeTwips(m_sourceForm->scaleWidth());
    m_capturedHeight = wholeTwips(m_sourceForm->scaleHeight());
    m_controlRecords.clear();
    for (QObject *control : m_sourceForm->controls()) {
        ControlRecord record;
        record.control = control;
        for (std::size_t i = 0; i < kMeasures.size(); ++i) {
            if (vbctl::hasMeasure(control, kMeasures[i]))
                record.measures[i] = wholeTwips(vbctl::measure(control, kMeasures[i]));
        }
        m_controlRecords.append(record);
    }
    // Cleared here so that later resizes scale the controls instead of capturing again.
    m_needsCapture = false;
}

void clsResize::SizeFormToScreen(quint8 Percent)
{
    if (!m_sourceForm)
        return;
    if (m_needsCapture)
        CaptureControls();
    const QScreen *screen = m_sourceForm->screen();
    if (!screen)
        return;
    const QRect pixels = screen->geometry();
    const double screenWidth = twips::fromPixels(pixels.width());
    const double screenHeight = twips::fromPixels(pixels.height());
    // Example in twips: a 28800-wide screen at 80 gives w = 23040 and left = screen x + 2880,
    // which centres the window.
    const double h = std::floor(Percent / 100.0 * screenHeight);
    const double w = std::floor(Percent / 100.0 * screenWidth);
    vbctl::setMeasure(m_sourceForm, Measure::Top,
                      twips::fromPixels(pixels.y()) + (screenHeight - h) / 2);
    vbctl::setMeasure(m_sourceForm, Measure::Left,
                      twips::fromPixels(pixels.x()) + (screenWidth - w) / 2);
    vbctl::setMeasure(m_sourceForm, Measure::Height, h);
    vbctl::setMeasure(m_sourceForm, Measure::Width, w);
    ResizeControls();
}

void clsResize::ResizeControls()
{
    // A missing, empty or minimised window is left as it is.
    if (!m_sourceForm || m_sourceForm->controls().isEmpty() || m_sourceForm->isMinimized())
        return;
    // The first call only records the present layout and returns without scaling.
    if (m_needsCapture) {
        CaptureControls();
        return;
    }
    // A window recorded with no inner area has no ratio to scale by.
    if (m_capturedWidth <= 0 || m_capturedHeight <= 0)
        return;

    // Drawing is paused while the controls move, then restored to its earlier state rather than
    // forced on.
    const bool wasUpdating = m_sourceForm->updatesEnabled();
    m_sourceForm->setUpdatesEnabled(false);
    // Ratios of present to recorded inner size: recorded 9000 wide and now 13500 gives 1.5, so a
    // left of 1200 becomes 1800.
    const double vertical = m_sourceForm->scaleHeight() / m_capturedHeight;
    const double horizontal = m_sourceForm->scaleWidth() / m_capturedWidth;
    const std::array<double, 4> ratios = {horizontal, vertical, horizontal, vertical};
    for (const ControlRecord &record : std::as_const(m_controlRecords)) {
        // A control unloaded since the capture is passed over.
        if (!record.control)
            continue;
        // Upper-cased, so "@l,w" acts as "@L,W"; a bare "@" scales nothing.
        QString directive = vbctl::tag(record.control).toUpper();
        if (!directive.startsWith(u'@'))
            directive = QStringLiteral("@L,T,W,H");
        for (std::size_t i = 0; i < kMeasures.size(); ++i) {
            // A measure the control refuses (a combo box's height) is skipped.
            if (directive.contains(QChar(kLetters[i])))
                vbctl::setMeasure(record.control, kMeasures[i], record.measures[i] * ratios[i]);
        }
    }
    m_sourceForm->setUpdatesEnabled(wasUpdating);
}

void clsResize::ReInitialise()
{
    // Without a window there is nothing to record, and the old records stay.
    if (m_sourceForm)
        CaptureControls();
}
