#pragma once

#include "forms/designtable.h"
#include "maze/core/livelli.h"

#include <functional>
#include <vector>

namespace trivanti {

// The design values of the three maze windows: one component in three parameter sets.
namespace frmlab {

// The window's Name and its design client size in twips.
QString nome(FinestraLabirinto finestra);
double larghezza(FinestraLabirinto finestra);
double altezza(FinestraLabirinto finestra);

// A picture beside the program ("immagini/avanti.png") as a full path.
using FileProgramma = std::function<QString(const QString &relativo)>;

std::vector<design::Control> controlli(FinestraLabirinto finestra, const FileProgramma &file);
std::vector<design::Menu> menu(FinestraLabirinto finestra);

} // namespace frmlab

} // namespace trivanti
