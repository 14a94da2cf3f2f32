/*
 * Serves the pictures of a hidden form built from a derived class's design table. Each query loads
 * the form first, then reads the picture box or image of the named control.
 */
#include "picturestore.h"

#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "forms/picturebox.h"

PictureStore::PictureStore(const QString &name) : Form(name) {}

FormWidget *PictureStore::createWidget()
{
    auto *w = new FormWidget(name());
    design::buildControls(w, designTable());
    return w;
}

QImage PictureStore::picture(const QString &control, int index)
{
    // A form without a widget after loading answers every query with a null image.
    load();
    if (!widget())
        return {};
    QObject *c = widget()->control(control, index);
    if (auto *box = qobject_cast<PictureBox *>(c))
        return box->picture();
    if (auto *img = qobject_cast<ImageBox *>(c))
        return img->picture();
    return {};
}

int PictureStore::count(const QString &control)
{
    load();
    // Members of any kind are counted, not just pictures.
    return widget() ? static_cast<int>(widget()->members(control).size()) : 0;
}
