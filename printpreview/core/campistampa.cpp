/*
 * Reads the numbers typed into the print window's boxes, filters their keys and clamps each box to
 * its limits. numeroCasella parses the text by hand, so stray text after the number is ignored
 * rather than rejected. correzione then turns a number outside the limits into the text the box
 * must show in its place.
 */
#include "printpreview/core/campistampa.h"

#include "vbmath.h"

#include <algorithm>

namespace {

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

} // namespace

long long numeroCasella(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Leading blanks and tabs are skipped; any other character before the digits ends the parse,
    // so "a12" reads 0.
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    double value = 0;
    while (i < n && isAsciiDigit(text[i])) {
        value = value * 10 + (text[i].unicode() - '0');
        ++i;
    }
    // Digits after a point add fractions, so "2.5" reads 2.5 and rounds to 2, while "3.5" rounds
    // to 4.
    if (i < n && text[i] == u'.') {
        double scale = 0.1;
        for (++i; i < n && isAsciiDigit(text[i]); ++i) {
            value += (text[i].unicode() - '0') * scale;
            scale /= 10;
        }
    }
    constexpr double limit = 1e15;
    // Only the magnitude is capped, before the sign is applied, so both ends saturate at 1e15.
    value = std::min(value, limit);
    return vb::round(negative ? -value : value);
}

int FiltraCifre(int keyAscii, bool allowMinus, const QString &text, int caret, bool allSelected)
{
    constexpr int backspace = 8;
    constexpr int minus = 45;
    if (keyAscii >= '0' && keyAscii <= '9')
        return keyAscii;
    if (keyAscii == backspace)
        return keyAscii;
    // A second minus is refused unless a selection covering the whole text will replace the
    // existing one.
    if (keyAscii == minus && allowMinus && caret == 0 && (!text.startsWith(u'-') || allSelected))
        return keyAscii;
    return 0;
}

bool ammetteMeno(Campo campo)
{
    return campo == Campo::X || campo == Campo::Y;
}

std::optional<QString> correzione(Campo campo, long long numero)
{
    switch (campo) {
    case Campo::Copie:
        return std::nullopt;
    case Campo::W:
    case Campo::H:
        if (numero < 1)
            return QStringLiteral("1");
        if (numero > 2000)
            return QStringLiteral("2000");
        return std::nullopt;
    case Campo::X:
    case Campo::Y:
        if (numero < -2000)
            return QStringLiteral("-2000");
        if (numero > 2000)
            return QStringLiteral("2000");
        return std::nullopt;
    }
    return std::nullopt;
}
