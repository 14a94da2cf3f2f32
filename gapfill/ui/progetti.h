#pragma once

#include "forms/designtable.h"

#include <vector>

// The design values of the program's windows: controls in tab order, and the menus.
namespace progetti {

// FormAvvio: 8760 x 6675 twips. `figuraAvvio`: the start button's picture file.
inline constexpr double kAvvioLarghezza = 8760, kAvvioAltezza = 6675;
std::vector<design::Control> FormAvvio(const QString &figuraAvvio);

// FormLacunetto: 9255 x 7350 twips.
inline constexpr double kLacunettoLarghezza = 9255, kLacunettoAltezza = 7350;
inline constexpr int kBottoni = 22;
std::vector<design::Control> FormLacunetto();
std::vector<design::Menu> menuFormLacunetto();

} // namespace progetti
