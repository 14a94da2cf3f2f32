#include "maze/core/trivanti.h"

#include "paths.h"
#include "textcodec.h"

#include <QFileInfo>

namespace trivanti {

namespace {

// The profile file under its name as it stands on disk, whatever the case of FileProfilo.
QString fileSuDisco(const QString &fileProfilo)
{
    const QFileInfo info(fileProfilo);
    return paths::resolve(info.path(), info.fileName());
}

} // namespace

void Trivanti::SetDefaults()
{
    static_cast<Profilo &>(*this) = Profilo{};
}

bool Trivanti::SaveProfile() const
{
    if (FileProfilo.isEmpty())
        return false;
    return textcodec::writeLines(fileSuDisco(FileProfilo), righeProfilo(*this));
}

void Trivanti::LoadProfile()
{
    const std::optional<QStringList> righe = textcodec::readLines(fileSuDisco(FileProfilo));
    const std::optional<Profilo> letto = righe ? profiloDaRighe(*righe) : std::nullopt;
    static_cast<Profilo &>(*this) = letto.value_or(Profilo{});
}

} // namespace trivanti
