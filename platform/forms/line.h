#pragma once

#include <QColor>
#include <QWidget>

// A line control: a straight line from (X1, Y1) to (X2, Y2), in twips of its container, drawn
// over the container's background with its border width (pixels) and colour. It covers only
// the box around its two ends and lets mouse clicks through.
class Line : public QWidget
{
    Q_OBJECT

public:
    explicit Line(QWidget *container);

    double x1() const { return m_x1; }
    double y1() const { return m_y1; }
    double x2() const { return m_x2; }
    double y2() const { return m_y2; }
    void setPoints(double x1, double y1, double x2, double y2);

    int borderWidth() const { return m_borderWidth; }
    // At least 1.
    void setBorderWidth(int px);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &c);

    void copyStateFrom(const Line &other);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    int m_borderWidth = 1;
    QColor m_borderColor = Qt::black;
};
