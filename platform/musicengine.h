#pragma once

// What the synthesiser plug-in gives the music device (fluidmusic.h). The plug-in holds
// FluidSynth and, through it, some thirty audio libraries; it lies beside a program that plays
// music and is opened only while a piece plays, so a program that plays none never loads them.
class MusicEngine
{
public:
    virtual ~MusicEngine() = default;
    // Plays the standard MIDI file `midiPath` from its start; false when it cannot be read.
    virtual bool play(const char *midiPath) = 0;
    // True from play() until the piece has ended or stop() was called.
    virtual bool playing() = 0;
    virtual void stop() = 0;
};

// The plug-in's one entry point, named kMakeMusicEngine: a synthesiser with the soundfont
// `soundfont` that plays on the sound card or, when `recording` is not null, into that file
// (raw 16-bit stereo samples at 44,100 Hz, paced in real time); null when none can be made.
extern "C" {
using MakeMusicEngine = MusicEngine *(*)(const char *soundfont, const char *recording);
}
inline constexpr char kMakeMusicEngine[] = "tralviMakeMusicEngine";
