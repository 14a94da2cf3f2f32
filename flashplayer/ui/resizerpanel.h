#pragma once

#include <QFrame>
#include <QList>

namespace cercavox9x {

// A panel that keeps its children in proportion to its own size, measured against its design
// size: bounds by the width and height ratios, each child's font by the smaller of the two.
// scaled tells the ratios after each change, for what else a child scales (a list's lines).
class ResizerPanel : public QFrame
{
    Q_OBJECT
public:
    ResizerPanel(QSize designSize, QWidget *parent);

    // child must be a child of this panel; its present font is its design font.
    void addChild(QWidget *child, const QRect &designBounds);

Q_SIGNALS:
    void scaled(double widthRatio, double heightRatio);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Child
    {
        QWidget *widget;
        QRect bounds;
        QFont font;
    };
    QSize m_designSize;
    QList<Child> m_children;
};

} // namespace cercavox9x
