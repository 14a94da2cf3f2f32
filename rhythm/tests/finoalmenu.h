#pragma once

#include "realprogram.h"

#include <optional>

namespace battolo {

// The real program's menu, as a user reaches it: the splash, then a click on it, where it shows
// no title or shape. Nothing when either window does not come.
inline std::optional<RealProgram::Window> finoAlMenu(RealProgram &programma)
{
    const auto avvio = programma.waitForNextForm();
    if (!avvio)
        return std::nullopt;
    programma.click(*avvio, QPoint(20, 20));
    return programma.waitForNextForm(avvio->id);
}

} // namespace battolo
