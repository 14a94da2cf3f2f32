#pragma once

#include "realprogram.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace pomarelle {

// One start of the real program shared by the rows of a test that each begin and end on its
// menu: one start for each screen, with or without a window manager. A row takes the program
// on its menu and gives it back there; a row that fails before it gives it back leaves it
// anywhere, and the next row starts the program anew.
class SulMenu
{
public:
    struct Esercizio
    {
        RealProgram *programma = nullptr;
        RealProgram::Window finestra;
    };

    // The program of `opzioni` on its menu (started anew when needed, Space passing the
    // splash), then `tab` Tabs from the first button and Space: the exercise window, holding
    // the keyboard. `opzioni`' prepareFolder, when set, is the same for every row.
    std::optional<Esercizio> apri(const RealProgram::Options &opzioni, int tab);
    // The program of `opzioni`, back on its menu, for the next row.
    void rendi(const RealProgram::Options &opzioni, const RealProgram::Window &menu);
    // A program the row started itself and left on its menu.
    void rendi(const RealProgram::Options &opzioni, std::unique_ptr<RealProgram> programma,
               const RealProgram::Window &menu);

private:
    struct Avvio
    {
        std::unique_ptr<RealProgram> programma;
        std::optional<RealProgram::Window> menu;
    };
    static QString chiave(const RealProgram::Options &opzioni);
    std::map<QString, Avvio> m_avvii;
};

} // namespace pomarelle
