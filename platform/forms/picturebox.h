#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>

#include <utility>

// A picture box: a drawing surface that keeps what is drawn on it (across repaints, hiding
// and resizing) and can hold other controls over the drawing.
//
// Coordinates are twips from the top-left corner of the client area (inside the border);
// pen widths are pixels. Twips become pixels by rounding to the nearest pixel, and the
// pixels follow the rules of pixelpen.h: a pen of width w covers exactly w pixels across
// the line, centred on the point's pixel (odd w) or on its top-left corner (even w); lines
// have round ends that include both end points (a line of zero length is a round dot as wide
// as the pen); boxes are bands of width w centred on the rectangle's edges, with square
// corners.
//
// The persistent image never shrinks: making the box smaller and larger again brings back
// what was drawn. Areas it grows into show the background (and the picture).
class PictureBox : public QFrame
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    // The area inside the border; child controls belong here.
    QWidget *clientArea() const { return m_client; }
    // BorderStyle 1: a sunken 3D border two pixels wide. Off at first.
    void setBorder(bool on);
    bool hasBorder() const { return m_border; }
    double scaleWidth() const;
    double scaleHeight() const;

    QColor backColor() const { return m_backColor; }
    // Like the original, a new background colour erases the drawing.
    void setBackColor(const QColor &c);
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor &c) { m_foreColor = c; }
    // Widths below 1 draw as 1.
    void setDrawWidth(int px);

    // Erases the drawing: background colour, then the picture at the top-left corner.
    void cls();
    void line(double x1, double y1, double x2, double y2, const QColor &c);
    void line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, m_foreColor); }
    // The outline (or the whole, `filled`) of the rectangle with the two corners; a box of no
    // size is a round dot.
    void box(double x1, double y1, double x2, double y2, const QColor &c, bool filled = false);
    void pset(double x, double y, const QColor &c);
    // Draws `picture` scaled into the rectangle; a width or height of 0 or less takes the
    // picture's own size in that direction.
    void paintPicture(const QImage &picture, double x, double y, double width = 0,
                      double height = 0);

    // The background picture, shown unscaled at the top-left corner. Setting it erases the
    // drawing.
    void setPicture(const QImage &picture);
    QImage picture() const { return m_picture; }
    // The persistent image at the client area's present size (what printing copies).
    QImage image() const;

    // Lines, boxes and points touch only the pixels of `area` (client-area pixels) until a
    // null rectangle clears the clip; for redrawing only what changed.
    void setClip(const QRect &area) { m_clip = area; }
    // The rectangle (client-area pixels) holding every pixel changed since the last call, by
    // drawing, erasing or growing; empty when none.
    QRect takeChanged() { return std::exchange(m_changed, QRect()); }

    void copyStateFrom(const PictureBox &other);

Q_SIGNALS:
    // Virtual-key codes and shift state, as FormWidget's; keyUp once per press.
    void keyDown(int keyCode, int shift);
    void keyUp(int keyCode, int shift);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    friend class PictureBoxClient;
    QSize clientSize() const;
    // Grows the persistent image to the client size; never shrinks it.
    QImage &canvas() const;
    void eraseRect(QImage &target, const QRect &r) const;
    // Asks for a repaint of the client area covering r (canvas pixels).
    void repaintArea(const QRect &r);
    static QPoint toPixel(double x, double y);

    QWidget *m_client = nullptr;
    mutable QImage m_canvas;
    // What has changed since the client area was last painted.
    QRect m_unpainted;
    // What has changed since takeChanged().
    mutable QRect m_changed;
    QRect m_clip;
    QImage m_picture;
    QColor m_backColor = Qt::white;
    QColor m_foreColor = Qt::black;
    int m_drawWidth = 1;
    bool m_border = false;
};
