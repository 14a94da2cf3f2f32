#pragma once

#include "forms/designtable.h"

#include <QStringList>

#include <vector>

namespace trivanti {

// The design values of the settings window.
namespace formconfigura {

inline constexpr double larghezza = 10770;
inline constexpr double altezza = 8925;

// The tab strip, which the table cannot describe: place and tab captions.
struct Schede
{
    double left = 480, top = 1080, width = 9975, height = 7575;
    QStringList captions;
};
Schede schede();

// The controls before the tab strip (below it on screen) and those after it (the four pages
// over it), in collection order.
std::vector<design::Control> sottoSchede();
std::vector<design::Control> pagine();

} // namespace formconfigura

} // namespace trivanti
