#include "cartelle.h"

#include "paths.h"
#include "textcodec.h"

#include <QDir>
#include <QFileInfo>

namespace cartelle {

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
    return paths::join(radice(), QStringLiteral("trivanti"));
}

QString fileProfiloPredefinito()
{
    return paths::join(profili(), nomePredefinito() + QStringLiteral(".INI"));
}

bool FolderExists(const QString &cartella)
{
    return !cartella.isEmpty() && QFileInfo(cartella).isDir();
}

bool CreateFolderAndReadme(const QString &cartella, const TestoLingua &testo)
{
    // The root may lie in a configuration folder that does not exist yet.
    const bool creata = QDir().mkpath(cartella);
    const QString t = QStringLiteral(" ");
    const bool scritto =
        textcodec::writeLines(paths::resolve(radice(), QStringLiteral("leggimi.txt")),
                              {testo(QStringLiteral("0004")), t, testo(QStringLiteral("0005")), t,
                               testo(QStringLiteral("0006"))});
    return creata && scritto;
}

bool EnsureSettingsFolders(const TestoLingua &testo)
{
    bool ok = true;
    if (!FolderExists(radice()))
        ok = CreateFolderAndReadme(radice(), testo);
    if (!FolderExists(profili()))
        ok = CreateFolderAndReadme(profili(), testo) && ok;
    return ok;
}

} // namespace cartelle
