#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace trivanti {

// The users of the program: one "*.ini" entry (file or folder) each in the profile folder,
// listed in case-insensitive name order.
namespace utenti {

// The level menu's list: the names less ".ini", upper-cased when `maiuscolo`, the default
// user included.
QStringList perMenu(const QString &cartellaProfili, bool maiuscolo);

// The settings window's list: every user but the default one, always upper-cased.
QStringList daModificare(const QString &cartellaProfili);

// The profile file of `nome`; nothing when the name could put it outside the folder
// (a separator, "..", a leading dot, a control character, a broken surrogate pair, an empty
// name) or shows nothing (only blanks, marks, joiners, selectors or tags, such as a lone
// U+FE0F or U+200D). Emoji sequences with their joiners and selectors are names like any other.
std::optional<QString> percorsoProfilo(const QString &cartellaProfili, const QString &nome);

// The user of the folder whose name is `nome` in any case, as the name stands on disk.
std::optional<QString> utenteEsistente(const QString &cartellaProfili, const QString &nome);

} // namespace utenti

} // namespace trivanti
