#pragma once

#include <QColor>
#include <QWidget>

// A shape control: a rectangle, square, oval, circle or rounded form drawn inside its bounds
// with a border and an optional fill. Mouse events pass through to the container.
class Shape : public QWidget
{
    Q_OBJECT

public:
    // The original numbering.
    enum Kind {
        Rectangle = 0,
        Square = 1,
        Oval = 2,
        Circle = 3,
        RoundedRectangle = 4,
        RoundedSquare = 5
    };

    explicit Shape(QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &c);
    int borderWidth() const { return m_borderWidth; }
    // 0 draws no border.
    void setBorderWidth(int px);
    // BorderStyle as numbered originally, which is also Qt's numbering: 0 none, 1 solid,
    // 2 dashed, 3 dotted, 4 dash-dot, 5 dash-dot-dot.
    Qt::PenStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(Qt::PenStyle style);
    // FillStyle 0 (solid) when on; 1 (transparent) at first.
    bool filled() const { return m_filled; }
    void setFilled(bool on);
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor &c);
    // BackStyle 1 (opaque): the inside shows BackColor under the fill. Transparent at first.
    bool opaque() const { return m_opaque; }
    void setOpaque(bool on);
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &c);

    void copyStateFrom(const Shape &other);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind = Rectangle;
    QColor m_borderColor = Qt::black;
    int m_borderWidth = 1;
    Qt::PenStyle m_borderStyle = Qt::SolidLine;
    bool m_filled = false;
    QColor m_fillColor = Qt::black;
    bool m_opaque = false;
    QColor m_backColor = Qt::white;
};
