#pragma once

#include "forms/designtable.h"

#include <vector>

namespace lacunetto {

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

// formStampa: 9600 x 7200 twips; the two pictures as files.
inline constexpr double kStampaLarghezza = 9600, kStampaAltezza = 7200;
std::vector<design::Control> formStampa(const QString &figuraStampa, const QString &figuraEsci);

// FormInfo: 9000 x 6000 twips.
inline constexpr double kInfoLarghezza = 9000, kInfoAltezza = 6000;
std::vector<design::Control> FormInfo();

} // namespace progetti

} // namespace lacunetto
