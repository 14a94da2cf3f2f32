#pragma once

#include <QString>

#include <optional>

// The five number boxes of the print window: what they read and which keys they take.
enum class Campo { Copie, X, Y, W, H };

// The box's number: its leading decimal number as far as the text forms one (an empty box or
// one without a leading number reads 0), to the nearest whole number, halves to even.
// Numbers beyond ±1e15 saturate there.
long long numeroCasella(const QString &text);

// The key a box lets through, or 0 to swallow it: digits and Backspace always; the minus sign
// only when `allowMinus`, the caret is at 0 and the text does not begin with "-" (or the
// whole text is selected).
int FiltraCifre(int keyAscii, bool allowMinus, const QString &text, int caret, bool allSelected);

// Whether the box lets the minus sign through at all (the margins do).
bool ammetteMeno(Campo campo);

// The change rule's limits: the text to write into the box instead, when `numero` lies
// outside them (the copies box has none).
std::optional<QString> correzione(Campo campo, long long numero);
