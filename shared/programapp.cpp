#include "programapp.h"

#include "paths.h"

ProgramApp::Services ProgramApp::Services::running(const QString &folder)
{
    Services s;
    s.random = std::make_unique<ClockRandom>();
    s.soundSink = makeSoundChannel();
    s.musicDevice = makeMusicDevice(folder);
    s.programFolder = folder;
    return s;
}

ProgramApp::ProgramApp(Services services) : m_services(std::move(services)) {}

ProgramApp::~ProgramApp()
{
    closeWindows();
}

void ProgramApp::closeWindows()
{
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
