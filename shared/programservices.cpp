// Apart from the base itself, so that a program that plays no sounds links no sound library.
#include "programapp.h"

ProgramApp::Services ProgramApp::Services::running(const QString &folder)
{
    Services s;
    s.random = std::make_unique<ClockRandom>();
    s.soundSink = makeSoundChannel(folder);
    s.musicDevice = makeMusicDevice(folder);
    s.programFolder = folder;
    return s;
}
