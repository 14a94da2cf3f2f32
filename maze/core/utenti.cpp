#include "maze/core/utenti.h"

#include "maze/core/cartelle.h"
#include "paths.h"

#include <algorithm>

namespace trivanti {

namespace utenti {
namespace {

// A character that draws something of its own: not a blank or a line break, not a mark
// that only changes the character before it (combining marks, variation selectors, U+034F),
// not a format character (joiners, tags, direction marks), not a letter that draws nothing
// (the Hangul fillers, the blank Braille pattern). Joiners, selectors and tags inside an
// emoji sequence belong to the visible character they help draw.
bool visibile(char32_t c)
{
    static constexpr char32_t vuote[] = {0x115F, 0x1160, 0x2800, 0x3164, 0xFFA0};
    return !QChar::isSpace(c) && !QChar::isMark(c) && QChar::category(c) != QChar::Other_Format &&
           std::find(std::begin(vuote), std::end(vuote), c) == std::end(vuote);
}

// A name that stays one file inside the profile folder and shows at least one character.
bool nomeAmmesso(const QString &nome)
{
    // Half of a surrogate pair would reach the disk as another character.
    if (!paths::isSafeFileName(nome) || !QStringView(nome).isValidUtf16())
        return false;
    // Whole characters, so one beyond U+FFFF is judged as itself, not as two halves.
    const QList<uint> caratteri = nome.toUcs4();
    return std::any_of(caratteri.begin(), caratteri.end(), visibile);
}

QStringList nomi(const QString &cartellaProfili)
{
    QStringList elenco;
    for (const QString &voce :
         paths::list(cartellaProfili, QStringLiteral("*.ini"), QDir::Files | QDir::Dirs)) {
        const QString nome = voce.chopped(4);
        // An entry that could not be chosen safely is left out.
        if (nomeAmmesso(nome))
            elenco.append(nome);
    }
    return elenco;
}

} // namespace

QStringList perMenu(const QString &cartellaProfili, bool maiuscolo)
{
    QStringList elenco = nomi(cartellaProfili);
    if (maiuscolo) {
        for (QString &nome : elenco)
            nome = nome.toUpper();
    }
    return elenco;
}

QStringList daModificare(const QString &cartellaProfili)
{
    QStringList elenco;
    const QString predefinito = cartelle::nomePredefinito();
    for (const QString &nome : nomi(cartellaProfili)) {
        if (nome.compare(predefinito, Qt::CaseInsensitive) != 0)
            elenco.append(nome.toUpper());
    }
    return elenco;
}

std::optional<QString> percorsoProfilo(const QString &cartellaProfili, const QString &nome)
{
    if (!nomeAmmesso(nome))
        return std::nullopt;
    return paths::join(cartellaProfili, nome + QStringLiteral(".ini"));
}

std::optional<QString> utenteEsistente(const QString &cartellaProfili, const QString &nome)
{
    for (const QString &utente : nomi(cartellaProfili)) {
        if (utente.compare(nome, Qt::CaseInsensitive) == 0)
            return utente;
    }
    return std::nullopt;
}

} // namespace utenti

} // namespace trivanti
