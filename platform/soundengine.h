#pragma once

#include "wavefile.h"

class QObject;

// What the sound plug-in gives the sound channel (sound.h). The plug-in holds Qt Multimedia
// and, through it, the sound server's client, Qt Network and some twenty libraries of codecs
// and protocols; it lies beside a program that plays sounds and is opened at the first sound
// the program asks for, so none of them delays the first window.
class SoundEngine
{
public:
    virtual ~SoundEngine() = default;
    // Cuts the sound playing, if any, and starts `sound`; nothing waits for it to play.
    virtual void play(const WaveSound &sound) = 0;
    // Cuts the sound playing; nothing when none plays.
    virtual void stop() = 0;
};

// The plug-in's one entry point, named kMakeSoundEngine: an engine whose outputs are children
// of `owner` (and go with it), or null on a machine without an audio output, which it then
// reports in one line for the whole run.
extern "C" {
using MakeSoundEngine = SoundEngine *(*)(QObject *owner);
}
inline constexpr char kMakeSoundEngine[] = "tralviMakeSoundEngine";
