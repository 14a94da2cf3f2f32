/*
 * Adds font and button-icon scaling to clsResize's geometry scaling. load records point sizes and
 * icon sizes beside clsResize's capture. resize lets clsResize move the controls first, then
 * scales fonts and icons by one ratio.
 */
#include "essresizer.h"

#include "forms/formwidget.h"

#include <QAbstractButton>
#include <QComboBox>

#include <algorithm>

void EssResizer::load(FormWidget *form)
{
    m_form = form;
    m_records.clear();
    if (!form)
        return;
    m_width = form->scaleWidth();
    m_height = form->scaleHeight();
    m_geometry.setSourceForm(form);
    // Each load brings new controls: record them afresh.
    m_geometry.ReInitialise();
    for (QObject *control : form->controls()) {
        auto *w = qobject_cast<QWidget *>(control);
        if (!w)
            continue;
        // pointSizeF is -1 for a font sized in pixels, so the test in resize leaves such fonts
        // alone.
        Record r{w, w->font().pointSizeF(), QSize()};
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            r.iconSize = button->iconSize();
        m_records.append(r);
    }
}

void EssResizer::resize()
{
    if (!m_form || m_width <= 0 || m_height <= 0 || m_form->isMinimized())
        return;
    m_geometry.ResizeControls();
    // The smaller ratio keeps text fitting: recorded 9000 x 6000 and now 18000 x 9000 give 2 and
    // 1.5, so a 12-point font becomes 18.
    const double ratio = std::min(m_form->scaleWidth() / m_width, m_form->scaleHeight() / m_height);
    if (ratio <= 0)
        return;
    for (const Record &r : std::as_const(m_records)) {
        if (!r.widget)
            continue;
        if (r.pointSize > 0) {
            QFont f = r.widget->font();
            f.setPointSizeF(r.pointSize * ratio);
            r.widget->setFont(f);
        }
        if (auto *button = qobject_cast<QAbstractButton *>(r.widget.data());
            button && r.iconSize.isValid())
            button->setIconSize(r.iconSize * ratio);
        // A list's height follows its font.
        if (auto *combo = qobject_cast<QComboBox *>(r.widget.data()))
            combo->resize(combo->width(), combo->sizeHint().height());
    }
}
