#pragma once

#include <QGroupBox>

// A frame: a flat area in its background colour with an etched border and its caption over
// the border's top line. Option buttons inside it form one group.
class Frame : public QGroupBox
{
    Q_OBJECT

public:
    explicit Frame(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
