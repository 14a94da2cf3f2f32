#pragma once

#include "sound.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// MIDI music over FluidSynth. All FluidSynth work (loading the soundfont, starting the audio
// output, reading and playing files) runs on a thread of its own, so no call blocks the
// caller. Output goes to PulseAudio, else ALSA, else (a machine without sound) to /dev/null
// in real time. The soundfont is TimGM6mb.sf2 under /usr/share/sounds/sf2/, else the first
// .sf2 file there; without one the music is silent.
class FluidMusicDevice final : public MusicDevice
{
public:
    FluidMusicDevice();
    ~FluidMusicDevice() override;

    // Checks at once that the file exists and is a standard MIDI file; closes any piece open.
    bool open(const QString &midiPath) override;
    void play() override;
    void close() override;

    // True from play() until the piece ends or is closed (as the player thread reports it).
    bool isPlaying() const { return m_playing.load(); }
    // Waits until every request made so far has been carried out (for tests).
    void flush();

private:
    struct Command
    {
        enum Kind { Open, Play, Close, Quit } kind;
        QString path;
    };
    struct Engine;

    void post(Command command);
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Command> m_queue;
    bool m_busy = false;
    bool m_open = false;
    std::atomic<bool> m_playing{false};
    std::thread m_thread;
};
