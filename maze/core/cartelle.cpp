/*
 * Names Trivanti's settings locations by handing the subfolder trivanti to the suite's shared path
 * and folder helpers.
 */
#include "maze/core/cartelle.h"

#include "paths.h"

namespace trivanti {

namespace cartelle {

namespace {

QString sottocartella()
{
    return QStringLiteral("trivanti");
}

} // namespace

QString nomePredefinito()
{
    return QStringLiteral("_predefinito");
}

QString radice()
{
    return paths::settingsRoot();
}

QString profili()
{
    return settingsfolders::programFolder(sottocartella());
}

QString fileProfiloPredefinito()
{
    // The profile folder joined with _predefinito.INI, the default name plus the extension.
    return paths::join(profili(), nomePredefinito() + QStringLiteral(".INI"));
}

bool EnsureSettingsFolders(const TestoLingua &testo)
{
    return settingsfolders::EnsureSettingsFolders(sottocartella(), testo);
}

} // namespace cartelle

} // namespace trivanti
