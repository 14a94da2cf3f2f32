#pragma once

#include <QImage>
#include <QWidget>

// An image control: a picture over its container, transparent where the picture is. With
// Stretch off the control takes the picture's size; with Stretch on the picture fills the
// control. Clicks are reported, the keyboard focus is never taken.
class ImageBox : public QWidget
{
    Q_OBJECT

public:
    explicit ImageBox(QWidget *parent = nullptr);

    QImage picture() const { return m_picture; }
    void setPicture(const QImage &picture);
    bool stretch() const { return m_stretch; }
    void setStretch(bool on);
    // BorderStyle 1: a thin black line all round, drawn with or without a picture, so an
    // emptied image still shows its frame. A stretched picture fills the inside. Off at first.
    bool hasBorder() const { return m_border; }
    void setBorder(bool on);
    // Where a stretched picture is drawn: the control, inside its line when it has one. A
    // picture read at this size is drawn as it is.
    QRect pictureArea() const;

    void copyStateFrom(const ImageBox &other);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void fitToPicture();

    QImage m_picture;
    bool m_stretch = false;
    bool m_border = false;
};
