#pragma once

#include <QString>
#include <QStringList>

namespace lacunetto {

// The arguments in one command-line text, where the system passes the line whole: blanks and
// tabs part them; an argument that begins with a double quote runs to the next one and may
// hold blanks; a tab always ends an argument; a quote inside an unquoted argument is kept.
QStringList SplitCommandLine(const QString &riga);

} // namespace lacunetto
