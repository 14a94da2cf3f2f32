/*
 * Carries out the shared window services: fitting a window to a design area in twips or to its
 * screen, filling the screen's work area, giving a control the program's own pointer and
 * upper-casing a caption. The pointer pictures live in one static cache, keyed by path and hot
 * spot and shared by every setPointer call; an entry is read again when the file's modification
 * time or size changes.
 */
#include "windowhelpers.h"

#include "clsresize.h"
#include "forms/controls.h"
#include "forms/formwidget.h"
#include "picturefile.h"
#include "twips.h"

#include <QCursor>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include <utility>

namespace windowhelpers {
namespace {

// The pointer pictures read so far, made fit for a pointer: a program gives its pointer to
// every control, and reads its picture once. A file changed since is read again.
PointerPicture pointerPicture(const QString &path, QPoint hotSpot)
{
    struct Read
    {
        QDateTime modified;
        qint64 bytes = 0;
        PointerPicture pointer;
    };
    // The hot spot is part of the key, so one picture used with two hot spots is fitted and kept
    // twice.
    static QHash<std::pair<QString, QPoint>, Read> read;
    const QFileInfo file(path);
    auto it = read.find({path, hotSpot});
    if (it == read.end() || it->modified != file.lastModified() || it->bytes != file.size()) {
        const QImage picture = readPicture(path);
        // A hot spot of (0, 0) counts as null; for a 48-pixel-wide picture the default is (16, 0).
        const QPoint spot = hotSpot.isNull() ? QPoint(picture.width() / 3, 0) : hotSpot;
        it = read.insert({path, hotSpot},
                         {file.lastModified(), file.size(), fitPointer(picture, spot)});
    }
    return it->pointer;
}

} // namespace

void setDesignArea(FormWidget *form, double width, double height)
{
    // Pixels outside the scale area, such as a menu bar: a 500-pixel form whose scale area rounds
    // to 480 pixels keeps 20 on top of the new area.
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

void fillWorkArea(QWidget *w)
{
    if (const QScreen *screen = w->screen()) {
        // Insets the work area by the frame's widths, e.g. +30 at the top for a title bar; before
        // the window shows, both rectangles match and nothing is inset.
        const QRect outer = w->frameGeometry(), inner = w->geometry();
        w->setGeometry(screen->availableGeometry().adjusted(
            inner.left() - outer.left(), inner.top() - outer.top(), inner.right() - outer.right(),
            inner.bottom() - outer.bottom()));
    }
    w->setWindowState(w->windowState() | Qt::WindowMaximized);
}

void setPointer(QWidget *w, const QString &picturePath, bool systemPointer, QPoint hotSpot)
{
    if (!w)
        return;
    if (systemPointer) {
        w->setCursor(Qt::ArrowCursor);
        return;
    }
    const PointerPicture pointer = pointerPicture(picturePath, hotSpot);
    // A null picture falls back to the pointing hand.
    if (pointer.picture.isNull())
        w->setCursor(Qt::PointingHandCursor);
    else
        w->setCursor(makePointer(pointer.picture, pointer.hotSpot));
}

void upperCaseCaption(QObject *control)
{
    if (control)
        vbctl::setCaption(control, vbctl::caption(control).toUpper());
}

} // namespace windowhelpers
