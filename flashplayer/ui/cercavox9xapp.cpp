#include "cercavox9xapp.h"

#include "flashcontrol.h"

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
