#pragma once

#include <QList>
#include <QPointer>

class FormWidget;

// Keeps a window's layout proportional: records every control's design geometry once and,
// at each resize, sets it to that geometry times the ratio of the window's present inner
// size to its recorded one. Every rescale starts from the records, so nothing drifts.
//
// A control's Tag may limit what follows the window: a Tag beginning with "@" scales only
// the measures whose letters it holds (L left, T top, W width, H height; for a line X1, Y1,
// X2, Y2); any other Tag counts as "@L,T,W,H". Fonts are not scaled.
class clsResize
{
public:
    clsResize() = default;

    FormWidget *SourceForm() const { return m_sourceForm; }
    // Only stores the window; records are kept.
    void setSourceForm(FormWidget *form) { m_sourceForm = form; }

    // Sizes the window to `Percent` of its screen, centred, then rescales its controls.
    void SizeFormToScreen(quint8 Percent);
    // Rescales the controls to the window's present inner size. The first call only
    // records; a minimised window is left alone.
    void ResizeControls();
    // Records the window's size and its controls' geometry again.
    void ReInitialise();

private:
    struct ControlRecord
    {
        QPointer<QObject> control;
        // Left, Top, Width, Height; for a line X1, Y1, X2, Y2.
        qint32 measures[4] = {0, 0, 0, 0};
    };

    void CaptureControls();

    QPointer<FormWidget> m_sourceForm;
    qint32 m_capturedWidth = 0;
    qint32 m_capturedHeight = 0;
    QList<ControlRecord> m_controlRecords;
    bool m_needsCapture = true;
};
