/*
 * Drawing lands in a persistent RGB32 image that grows to the client size and never shrinks. Each
 * drawing call turns twips into pixels, draws through pixelpen within the clip, and passes the
 * touched rectangle to repaintArea. repaintArea adds it to m_changed (read by takeChanged) and to
 * m_unpainted, and asks the client widget to repaint. The client's paint event resets m_unpainted
 * and copies the requested part of the image to the screen. Key presses and releases become
 * keyDown and keyUp signals.
 */
#include "picturebox.h"

#include "pixelpen.h"
#include "twips.h"
#include "vbkeys.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

// The client area paints the owner's persistent image and holds the child controls.
class PictureBoxClient : public QWidget
{
public:
    explicit PictureBoxClient(PictureBox *owner) : QWidget(owner), m_owner(owner)
    {
        // Each paint covers its whole rectangle from the image, so Qt need not erase the
        // background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // Reset before painting, so the next repaintArea starts a new rectangle rather than being
        // skipped as already pending.
        m_owner->m_unpainted = QRect();
        QPainter p(this);
        // canvas() grows the image to the client size first, so the event rectangle lies within
        // it.
        p.drawImage(event->rect().topLeft(), m_owner->canvas(), event->rect());
    }

private:
    PictureBox *m_owner;
};

PictureBox::PictureBox(QWidget *parent) : QFrame(parent)
{
    m_client = new PictureBoxClient(this);
    setFocusPolicy(Qt::StrongFocus);
    // setBorder also places the client area, which sizes it at construction.
    setBorder(false);
}

void PictureBox::setBorder(bool on)
{
    m_border = on;
    setFrameStyle(on ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    setLineWidth(on ? 2 : 0);
    // The frame width changes contentsRect, so the client area moves inside the new border.
    m_client->setGeometry(contentsRect());
}

QSize PictureBox::clientSize() const
{
    // Keeps a frame wider than the widget from giving a negative size.
    return contentsRect().size().expandedTo(QSize(0, 0));
}

double PictureBox::scaleWidth() const
{
    return twips::fromPixels(clientSize().width());
}

double PictureBox::scaleHeight() const
{
    return twips::fromPixels(clientSize().height());
}

void PictureBox::eraseRect(QImage &target, const QRect &r) const
{
    if (target.isNull())
        return;
    QPainter p(&target);
    p.setClipRect(r);
    p.fillRect(r, m_backColor);
    // The picture is drawn over the background inside r only, so erasing part of the image
    // restores the picture's pixels there.
    if (!m_picture.isNull())
        p.drawImage(0, 0, m_picture);
}

QImage &PictureBox::canvas() const
{
    const QSize need = clientSize();
    // For example, an image of 100x50 and a client of 80x70 grow to 100x70, keeping everything
    // drawn.
    if (need.width() > m_canvas.width() || need.height() > m_canvas.height()) {
        const QSize old = m_canvas.size();
        QImage grown(need.expandedTo(old), QImage::Format_RGB32);
        // New areas show background and picture; the old pixels are then copied over them.
        eraseRect(grown, grown.rect());
        if (!m_canvas.isNull()) {
            QPainter p(&grown);
            p.drawImage(0, 0, m_canvas);
        }
        m_canvas = grown;
        // Growing counts as a change to the whole image for takeChanged().
        m_changed = m_canvas.rect();
    }
    return m_canvas;
}

void PictureBox::setBackColor(const QColor &c)
{
    m_backColor = c;
    cls();
}

void PictureBox::setDrawWidth(int px)
{
    m_drawWidth = std::max(1, px);
}

void PictureBox::cls()
{
    QImage &img = canvas();
    eraseRect(img, img.rect());
    repaintArea(img.rect());
}

void PictureBox::repaintArea(const QRect &r)
{
    m_changed |= r;
    // One growing rectangle rather than a region of every line since the last paint.
    if (r.isEmpty() || m_unpainted.contains(r))
        return;
    m_unpainted |= r;
    m_client->update(m_unpainted);
}

QPoint PictureBox::toPixel(double x, double y)
{
    return QPoint(twips::toPixelsRounded(x), twips::toPixelsRounded(y));
}

void PictureBox::line(double x1, double y1, double x2, double y2, const QColor &c)
{
    // stroke returns what it drew, empty when clipped away, so nothing is repainted then.
    repaintArea(
        pixelpen::stroke(canvas(), toPixel(x1, y1), toPixel(x2, y2), m_drawWidth, c.rgb(), m_clip));
}

void PictureBox::box(double x1, double y1, double x2, double y2, const QColor &c, bool filled)
{
    const QPoint from = toPixel(x1, y1), to = toPixel(x2, y2);
    // A box of no size is the same round dot a line of no length makes, so a dot drawn one way
    // and erased the other leaves no corners behind.
    if (from == to) {
        repaintArea(pixelpen::stroke(canvas(), from, to, m_drawWidth, c.rgb(), m_clip));
        return;
    }
    repaintArea(pixelpen::rectangle(canvas(), from, to, m_drawWidth, c.rgb(), filled, m_clip));
}

void PictureBox::pset(double x, double y, const QColor &c)
{
    const QPoint p = toPixel(x, y);
    // A point is a zero-length stroke: a round dot as wide as the pen.
    repaintArea(pixelpen::stroke(canvas(), p, p, m_drawWidth, c.rgb(), m_clip));
}

void PictureBox::paintPicture(const QImage &picture, double x, double y, double width,
                              double height)
{
    if (picture.isNull())
        return;
    const QPoint at = toPixel(x, y);
    const int w = width > 0 ? twips::toPixelsRounded(width) : picture.width();
    const int h = height > 0 ? twips::toPixelsRounded(height) : picture.height();
    // The image is null when the client area has no size.
    if (canvas().isNull())
        return;
    const QRect target(at, QSize(w, h));
    // The clip of setClip() does not apply here.
    QPainter p(&canvas());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, picture);
    repaintArea(target);
}

void PictureBox::setPicture(const QImage &picture)
{
    m_picture = picture;
    cls();
}

QImage PictureBox::image() const
{
    const QSize size = clientSize();
    // The image may be larger than the client area; only the visible part is copied.
    return canvas().copy(0, 0, size.width(), size.height());
}

void PictureBox::copyStateFrom(const PictureBox &other)
{
    m_backColor = other.m_backColor;
    m_foreColor = other.m_foreColor;
    m_drawWidth = other.m_drawWidth;
    m_picture = other.m_picture;
    setBorder(other.m_border);
    // Copies the settings and picture, not the drawing, which cls() erases.
    cls();
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    m_client->setGeometry(contentsRect());
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    Q_EMIT keyDown(vbkeys::keyCode(event), vbkeys::shiftState(event->modifiers()));
    event->accept();
}

void PictureBox::keyReleaseEvent(QKeyEvent *event)
{
    // Auto-repeat releases are skipped so keyUp comes once per press, while repeated presses still
    // reach keyDown.
    if (!event->isAutoRepeat())
        Q_EMIT keyUp(vbkeys::keyCode(event), vbkeys::shiftState(event->modifiers()));
    event->accept();
}
