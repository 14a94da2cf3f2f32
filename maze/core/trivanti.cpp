#include "trivanti.h"

#include "paths.h"
#include "textcodec.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A profile is a few hundred bytes; a huge file is not read whole.
constexpr qint64 kLetturaMassima = 64 * 1024;

// The profile file under its name as it stands on disk, whatever the case of FileProfilo.
QString fileSuDisco(const QString &fileProfilo)
{
    const QFileInfo info(fileProfilo);
    return paths::resolve(info.path(), info.fileName());
}

std::optional<QStringList> leggiRighe(const QString &percorso)
{
    if (!QFileInfo(percorso).isFile())
        return std::nullopt;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray dati = file.read(kLetturaMassima + 1);
    QStringList righe = textcodec::splitLines(textcodec::fromWindows1252(dati));
    // The last line of a cut file may be cut too.
    if (dati.size() > kLetturaMassima && !righe.isEmpty())
        righe.removeLast();
    return righe;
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
    const std::optional<QStringList> righe = leggiRighe(fileSuDisco(FileProfilo));
    const std::optional<Profilo> letto = righe ? profiloDaRighe(*righe) : std::nullopt;
    static_cast<Profilo &>(*this) = letto.value_or(Profilo{});
}
