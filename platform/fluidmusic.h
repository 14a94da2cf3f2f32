#pragma once

#include "sound.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// The programs' pieces are a few kilobytes; the synthesiser reads a piece whole, and a larger file
// is no piece of theirs.
inline constexpr qint64 kMidiBytes = 4 * 1024 * 1024;

// MIDI music over the synthesiser plug-in (musicengine.h). Nothing is loaded and no thread runs
// until a piece is played: play() starts a music thread, which opens the plug-in, makes the
// synthesiser, its soundfont and the audio output, and plays; when the piece ends or is closed,
// the thread frees all that, closes the plug-in and ends. So no call blocks the caller, and a
// program idles with no trace of the music. Output goes to PulseAudio, else ALSA, else (a
// machine without sound) to /dev/null in real time. The soundfont is TimGM6mb.sf2 under
// /usr/share/sounds/sf2/, else the first .sf2 file there. Without the plug-in or a soundfont
// the music is silent.
class FluidMusicDevice final : public MusicDevice
{
public:
    // `plugin`: the plug-in's file. `recording`: a file that receives the music in place of
    // the sound card (raw 16-bit stereo samples at 44,100 Hz), or "" for the sound card.
    explicit FluidMusicDevice(QString plugin, QString recording = {});
    // Where the plug-in lies beside a program that plays music.
    static QString pluginIn(const QString &programFolder);
    ~FluidMusicDevice() override;
    Q_DISABLE_COPY_MOVE(FluidMusicDevice)

    // Checks at once that the file is a regular file of at most kMidiBytes and a standard MIDI
    // file; closes any piece open.
    bool open(const QString &midiPath) override;
    void play() override;
    void close() override;

    // True from play() until the piece ends or is closed (as the music thread reports it).
    bool isPlaying() const { return m_playing.load(); }
    // True while the music thread runs, holding the plug-in.
    bool isActive() const;
    // Waits until every request made so far has been carried out (for tests).
    void flush();

private:
    struct Command
    {
        enum Kind { Play, Stop, Quit } kind;
        QString path;
    };
    class Engine;

    void post(Command command);
    void run();

    const QString m_plugin;
    const QString m_recording;
    QString m_path; // the piece open, "" when none
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Command> m_queue;
    bool m_busy = false;
    bool m_running = false;
    std::atomic<bool> m_playing{false};
    std::thread m_thread;
};
