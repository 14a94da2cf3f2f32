#include "windowhelpers.h"

#include "clsresize.h"
#include "forms/controls.h"
#include "forms/formwidget.h"
#include "picturefile.h"
#include "twips.h"

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace windowhelpers {

void setDesignArea(FormWidget *form, double width, double height)
{
    const int menu = form->height() - twips::toPixelsRounded(form->scaleHeight());
    form->resize(twips::toPixelsRounded(width), twips::toPixelsRounded(height) + menu);
}

std::unique_ptr<clsResize> sizeToScreen(FormWidget *form, int percent)
{
    auto resizer = std::make_unique<clsResize>();
    resizer->setSourceForm(form);
    resizer->SizeFormToScreen(static_cast<quint8>(percent));
    return resizer;
}

void setPointer(QWidget *w, const QString &picturePath, bool systemPointer, QPoint hotSpot)
{
    if (!w)
        return;
    if (systemPointer) {
        w->setCursor(Qt::ArrowCursor);
        return;
    }
    const QImage picture = readPicture(picturePath);
    if (picture.isNull()) {
        w->setCursor(Qt::PointingHandCursor);
        return;
    }
    if (hotSpot.isNull())
        hotSpot = QPoint(picture.width() / 3, 0);
    w->setCursor(QCursor(QPixmap::fromImage(picture), hotSpot.x(), hotSpot.y()));
}

void upperCaseCaption(QObject *control)
{
    if (control)
        vbctl::setCaption(control, vbctl::caption(control).toUpper());
}

} // namespace windowhelpers
