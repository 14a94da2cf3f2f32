#pragma once

#include <QString>

#include <functional>

namespace lacunetto {

// What the exercise reads from the program-wide state. The program owns one instance and may
// change it at any time; the exercise reads it again at every preparation.
struct ImpostazioniEsercizio
{
    int MaxHoles = 120;        // the last hole index a text may use; 0 <= MaxHoles <= 120
    int DefaultHoleWidth = 12; // underscores per hole; at least 2 (the marker needs ">" and "<")
    bool DefaultIgnoreCase = true;
    // Given the rest of a text file's "#PAR=" first line (the value does not come from the
    // command line).
    std::function<void(const QString &valore)> HandleParameter;
};

} // namespace lacunetto
