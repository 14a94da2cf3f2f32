/*
 * Adapts a form's PictureBox to the maze core's Superficie drawing interface, passing on line
 * width, lines, boxes, clipping and changed-area queries. The QPointer becomes null once the box
 * is destroyed, so every call checks it and does nothing afterwards.
 */
#include "maze/ui/superficiepicturebox.h"

#include "forms/picturebox.h"
#include "vbcolor.h"

namespace trivanti {

SuperficiePictureBox::SuperficiePictureBox(PictureBox *box) : m_box(box) {}

void SuperficiePictureBox::setDrawWidth(int pixel)
{
    if (m_box)
        m_box->setDrawWidth(pixel);
}

void SuperficiePictureBox::line(int x1, int y1, int x2, int y2, long long colore)
{
    if (m_box)
        m_box->line(x1, y1, x2, y2, vb::toQColor(colore));
}

void SuperficiePictureBox::box(int x1, int y1, int x2, int y2, long long colore)
{
    if (m_box)
        m_box->box(x1, y1, x2, y2, vb::toQColor(colore));
}

std::optional<QRect> SuperficiePictureBox::cambiatoDaUltimo()
{
    // Without a box there is no changed area to report.
    if (!m_box)
        return std::nullopt;
    // takeChanged hands back the area changed since the last query.
    return m_box->takeChanged();
}

void SuperficiePictureBox::limita(const QRect &zona)
{
    if (m_box)
        m_box->setClip(zona);
}

} // namespace trivanti
