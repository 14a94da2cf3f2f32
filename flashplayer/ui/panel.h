#pragma once

#include <QLabel>

namespace cercavox9x {

// A raised panel with a centred caption; the window's title bar and its two button panels.
class Panel : public QLabel
{
    Q_OBJECT
public:
    Panel(const QString &name, const QColor &background, const QFont &font, QWidget *parent);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace cercavox9x
