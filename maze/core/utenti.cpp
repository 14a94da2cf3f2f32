#include "utenti.h"

#include "cartelle.h"
#include "paths.h"

#include <algorithm>

namespace utenti {
namespace {

bool nomeAmmesso(const QString &nome)
{
    if (!paths::isSafeFileName(nome))
        return false;
    const bool nascosto = std::any_of(nome.begin(), nome.end(), [](QChar c) {
        const QChar::Category k = c.category();
        return k == QChar::Other_Format || k == QChar::Separator_Line ||
               k == QChar::Separator_Paragraph;
    });
    // Letters that draw nothing: the Hangul fillers and the blank Braille pattern.
    const bool visibile = std::any_of(nome.begin(), nome.end(), [](QChar c) {
        static constexpr char16_t vuote[] = {0x115F, 0x1160, 0x2800, 0x3164, 0xFFA0};
        return !c.isSpace() &&
               std::find(std::begin(vuote), std::end(vuote), c.unicode()) == std::end(vuote);
    });
    return !nascosto && visibile;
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

std::optional<QString> fileProfilo(const QString &cartellaProfili, const QString &nome)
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
