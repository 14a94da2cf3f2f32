#include "trivantiapp.h"

TrivantiApp::TrivantiApp(Services services)
    : ProgramAppOf(std::move(services)), m_suoni(stato, soundSink(), musicDevice(), programFolder())
{
}

TrivantiApp::~TrivantiApp()
{
    // Windows go first: their handlers may still reach the state and the sounds.
    closeWindows();
}
