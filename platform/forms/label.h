#pragma once

#include <QLabel>

// A label: its Caption wraps inside its width; '&' marks an access key as in the original
// ("&&" shows one '&'). Opaque (BackStyle 1) at first.
class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &text);
    // Alignment 0 left, 1 right, 2 centre.
    void setVbAlignment(int alignment);
    // BackStyle 0: the container shows through.
    void setTransparent(bool on);
    // BorderStyle 1: a single line around the label.
    void setBorder(bool on);

    void copyStateFrom(const Label &other);

private:
    QString m_caption;
};
