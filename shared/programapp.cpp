/*
 * Holds the program's services, owns its windows and finds files beside the program.
 */
#include "programapp.h"

#include "paths.h"

ProgramApp::ProgramApp(Services services) : m_services(std::move(services)) {}

ProgramApp::~ProgramApp()
{
    closeWindows();
}

void ProgramApp::closeWindows()
{
    // Clearing the map destroys each window's form.
    m_windows.clear();
}

QString ProgramApp::settingsRoot() const
{
    return paths::settingsRoot();
}

QString ProgramApp::programFile(const QString &relative) const
{
    return paths::resolvePath(m_services.programFolder, relative);
}
