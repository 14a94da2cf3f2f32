#pragma once

#include <QString>

#include <optional>

// Values of the suite's plain settings files, one a line, as the original programs printed
// and read them.
namespace seqtext {

// A number as printed: a blank where a minus would stand, the digits and one blank after
// them (" 3 ", "-1 ").
QString printNumber(long long n);

// The line as one finite number, blanks around it skipped; nothing for text such as "12abc".
std::optional<double> readNumber(const QString &line);

// The line as a 16-bit whole number (halves to even); nothing for text or a value beyond.
std::optional<int> readInteger16(const QString &line);

} // namespace seqtext
