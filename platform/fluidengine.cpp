// The synthesiser plug-in: music over FluidSynth, built as a library of its own that the music
// device opens only while a piece plays (see musicengine.h).
#include "musicengine.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include <fluidsynth.h>

namespace {

// FluidSynth's DLS loader registers its types with GLib's type system, which outlives every
// library: once loaded, that loader must stay, or the next music finds its types dangling.
void keepTypeRegistrations()
{
    dlopen("libinstpatch-1.0.so.2", RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

// FluidSynth reports every failed audio driver and unreadable file; the programs say nothing.
void silenceFluidSynth()
{
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
}

class FluidEngine final : public MusicEngine
{
public:
    FluidEngine(const char *soundfont, const char *recording)
        : m_recording(recording ? recording : "")
    {
        silenceFluidSynth();
        keepTypeRegistrations();
        m_settings = new_fluid_settings();
        if (!m_settings)
            return;
        m_synth = new_fluid_synth(m_settings);
        if (!m_synth || fluid_synth_sfload(m_synth, soundfont, 1) == FLUID_FAILED)
            return;
        startDriver();
    }

    ~FluidEngine() override
    {
        stop();
        stopDriver();
        if (m_synth)
            delete_fluid_synth(m_synth);
        if (m_settings)
            delete_fluid_settings(m_settings);
    }

    FluidEngine(const FluidEngine &) = delete;
    FluidEngine &operator=(const FluidEngine &) = delete;

    bool ready() const { return m_driver != nullptr; }

    bool play(const char *midiPath) override
    {
        stop();
        if (!m_driver)
            startDriver();
        m_player = new_fluid_player(m_synth);
        if (!m_player)
            return false;
        if (fluid_player_add(m_player, midiPath) != FLUID_OK ||
            fluid_player_play(m_player) != FLUID_OK) {
            stop();
            return false;
        }
        return true;
    }

    bool playing() override
    {
        return m_player && fluid_player_get_status(m_player) == FLUID_PLAYER_PLAYING;
    }

    // The player is timed by the synthesiser's output, so its callback runs only on the audio
    // driver's thread. FluidSynth frees a player's tracks before it waits for that callback to
    // end, whichever clock times it: the driver goes first, and with it every callback, then
    // the player. The next piece starts a driver again.
    void stop() override
    {
        if (!m_player)
            return;
        stopDriver();
        delete_fluid_player(m_player);
        m_player = nullptr;
        fluid_synth_all_sounds_off(m_synth, -1);
    }

private:
    void startDriver()
    {
        if (!m_recording.empty()) {
            fluid_settings_setstr(m_settings, "audio.driver", "file");
            fluid_settings_setstr(m_settings, "audio.file.name", m_recording.c_str());
            fluid_settings_setstr(m_settings, "audio.file.type", "raw");
            m_driver = new_fluid_audio_driver(m_settings, m_synth);
            return;
        }
        // Without sound devices ALSA has nothing to open (and says so loudly); a machine
        // without sound plays into /dev/null, in real time, so a piece still ends.
        const bool alsa = access("/dev/snd", F_OK) == 0;
        for (const char *name : {"pulseaudio", "alsa", "file"}) {
            if (!alsa && std::strcmp(name, "alsa") == 0)
                continue;
            fluid_settings_setstr(m_settings, "audio.driver", name);
            if (std::strcmp(name, "file") == 0)
                fluid_settings_setstr(m_settings, "audio.file.name", "/dev/null");
            m_driver = new_fluid_audio_driver(m_settings, m_synth);
            if (m_driver)
                break;
        }
    }

    void stopDriver()
    {
        if (m_driver)
            delete_fluid_audio_driver(m_driver);
        m_driver = nullptr;
    }

    std::string m_recording;
    fluid_settings_t *m_settings = nullptr;
    fluid_synth_t *m_synth = nullptr;
    fluid_audio_driver_t *m_driver = nullptr;
    fluid_player_t *m_player = nullptr;
};

} // namespace

extern "C" __attribute__((visibility("default"))) MusicEngine *
tralviMakeMusicEngine(const char *soundfont, const char *recording)
{
    auto *engine = new FluidEngine(soundfont, recording);
    if (engine->ready())
        return engine;
    delete engine;
    return nullptr;
}
