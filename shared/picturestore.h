#pragma once

#include "forms/designtable.h"
#include "forms/form.h"

#include <QImage>

#include <vector>

// A window that is never shown and only keeps pictures in its picture boxes and images, as
// the programs' picture stores do: it loads on first use, and each picture is read once and
// then served from the loaded window. A program's store derives from it and gives its
// design table.
class PictureStore : public Form
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PictureStore)

public:
    explicit PictureStore(const QString &name);

    // The picture of control `control`(`index`), loading the store first when needed; a
    // null image when the control or its picture is missing.
    QImage picture(const QString &control, int index);
    // How many members the control array `control` has.
    int count(const QString &control);

protected:
    virtual std::vector<design::Control> designTable() const = 0;
    FormWidget *createWidget() override;
};
