#pragma once

#include "settingsfolders.h"

#include <QString>

namespace trivanti {

// A message text of the current language by its four-digit id; "" when there is none.
using TestoLingua = settingsfolders::LanguageText;

// Trivanti's settings folders, under the root shared by the suite.
namespace cartelle {

// "_predefinito", the default user.
QString nomePredefinito();

QString radice();
QString profili();
// The default user's profile, as start-up first addresses it.
QString fileProfiloPredefinito();

// The root, then the profile folder, each only when missing; false when one could not be made.
bool EnsureSettingsFolders(const TestoLingua &testo);

} // namespace cartelle

} // namespace trivanti
