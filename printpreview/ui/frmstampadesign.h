#pragma once

#include "forms/designtable.h"

#include <vector>

// The print window's controls with their design values.
namespace frmstampa {

// Client area of the window, twips.
inline constexpr double larghezza = 9360;
inline constexpr double altezza = 7845;

std::vector<design::Control> controlli();

// The arrow controls, which the design table does not build.
struct Frecce
{
    QString name;
    QString container;
    double left, top, width, height;
    QString buddy;
    int min, max;
};
std::vector<Frecce> frecce();

// Focus order of the controls that take the focus.
QStringList ordineTab();

} // namespace frmstampa
