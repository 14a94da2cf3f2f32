/*
 * Builds the program's services from its folder and, when no player factory is given, uses one
 * that makes a FlashControl over that folder.
 */
#include "flashplayer/ui/cercavox9xapp.h"

#include "flashplayer/ui/flashcontrol.h"

namespace cercavox9x {

ProgramApp::Services Cercavox9xApp::services(const QString &folder)
{
    Services s;
    s.programFolder = folder;
    return s;
}

Cercavox9xApp::Cercavox9xApp(Services services, PlayerFactory makePlayer)
    : ProgramAppOf(std::move(services)), m_makePlayer(std::move(makePlayer))
{
    if (!m_makePlayer)
        m_makePlayer = [folder = programFolder()](QWidget *parent) {
            return new FlashControl(folder, parent);
        };
}

Cercavox9xApp::~Cercavox9xApp()
{
    closeWindows();
}

} // namespace cercavox9x
