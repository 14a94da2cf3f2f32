/*
 * Keeps one running program for each set-up in a map keyed by screen size and window manager. apri
 * reuses that program when it is still running and its menu was handed back, and otherwise starts
 * it anew. It then takes the stored menu out and opens an exercise from it. rendi puts the menu
 * back, or installs a program a row started itself, so a row that never calls rendi makes the next
 * apri start over.
 */
#include "sulmenu.h"

namespace pomarelle {

QString SulMenu::chiave(const RealProgram::Options &opzioni)
{
    // A 1024 x 768 screen under a window manager gives "1024x768 wm", and without one "1024x768";
    // nothing else in the options tells two set-ups apart.
    return QStringLiteral("%1x%2%3")
        .arg(opzioni.screen.width())
        .arg(opzioni.screen.height())
        .arg(opzioni.windowManager ? QStringLiteral(" wm") : QString());
}

std::optional<SulMenu::Esercizio> SulMenu::apri(const RealProgram::Options &opzioni, int tab)
{
    Avvio &avvio = m_avvii[chiave(opzioni)];
    // An empty menu means the last row never gave it back, so the program's state is unknown and
    // it is replaced.
    if (!avvio.programma || !avvio.menu || !avvio.programma->isRunning()) {
        // The one left behind ends before the new one starts.
        avvio.menu.reset();
        avvio.programma.reset();
        avvio.programma =
            std::make_unique<RealProgram>(QStringLiteral(TRALVI_PROGRAM_FILE), opzioni);
        if (!avvio.programma->isStarted())
            return std::nullopt;
        avvio.menu = avvio.programma->startToNextForm({{RealProgram::kSpace}});
        if (!avvio.menu)
            return std::nullopt;
    }
    RealProgram &programma = *avvio.programma;
    // Copied out before the reset below empties the optional it comes from.
    const RealProgram::Window menu = *avvio.menu;
    // Until the row gives it back.
    avvio.menu.reset();
    // For tab 2 this sends Tab, Tab, Space: the list holds tab Tab keys and Space is appended
    // after them.
    programma.press(QList<RealProgram::Key>(tab, {RealProgram::kTab})
                    << RealProgram::Key{RealProgram::kSpace});
    const auto finestra = programma.waitForNextForm(menu.id);
    if (!finestra)
        return std::nullopt;
    // The pointer stays good until an apri for the same set-up replaces the program; map entries
    // for other keys never move it.
    return Esercizio{&programma, *finestra};
}

void SulMenu::rendi(const RealProgram::Options &opzioni, const RealProgram::Window &menu)
{
    m_avvii[chiave(opzioni)].menu = menu;
}

void SulMenu::rendi(const RealProgram::Options &opzioni, std::unique_ptr<RealProgram> programma,
                    const RealProgram::Window &menu)
{
    m_avvii[chiave(opzioni)] = {std::move(programma), menu};
}

} // namespace pomarelle
