#include "fluidmusic.h"

#include "paths.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

#include <fluidsynth.h>

namespace {

const char *const kSoundfontFolder = "/usr/share/sounds/sf2";

QString findSoundfont()
{
    const QString folder = QString::fromLatin1(kSoundfontFolder);
    const QString preferred = paths::join(folder, QStringLiteral("TimGM6mb.sf2"));
    if (QFileInfo(preferred).isFile())
        return preferred;
    const QStringList any = paths::list(folder, QStringLiteral("*.sf2"));
    return any.isEmpty() ? QString() : paths::join(folder, any.first());
}

// FluidSynth reports every failed audio driver and unreadable file; the programs say nothing.
void silenceFluidSynth()
{
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
}

} // namespace

// Lives on the music thread only.
struct FluidMusicDevice::Engine
{
    fluid_settings_t *settings = nullptr;
    fluid_synth_t *synth = nullptr;
    fluid_audio_driver_t *driver = nullptr;
    fluid_player_t *player = nullptr;
    QByteArray path;

    Engine()
    {
        silenceFluidSynth();
        settings = new_fluid_settings();
        if (!settings)
            return;
        // The player keeps time on a timer thread of its own: with the default (timed by the
        // synthesiser's output), deleting a player races with the audio thread.
        fluid_settings_setstr(settings, "player.timing-source", "system");
        synth = new_fluid_synth(settings);
        if (!synth)
            return;
        const QString soundfont = findSoundfont();
        if (!soundfont.isEmpty())
            fluid_synth_sfload(synth, QFile::encodeName(soundfont).constData(), 1);
        // Without sound devices ALSA has nothing to open (and says so loudly).
        const bool alsa = QFileInfo::exists(QStringLiteral("/dev/snd"));
        for (const char *name : {"pulseaudio", "alsa", "file"}) {
            if (!alsa && qstrcmp(name, "alsa") == 0)
                continue;
            fluid_settings_setstr(settings, "audio.driver", name);
            if (qstrcmp(name, "file") == 0)
                fluid_settings_setstr(settings, "audio.file.name", "/dev/null");
            driver = new_fluid_audio_driver(settings, synth);
            if (driver)
                break;
        }
    }

    ~Engine()
    {
        stop();
        if (driver)
            delete_fluid_audio_driver(driver);
        if (synth)
            delete_fluid_synth(synth);
        if (settings)
            delete_fluid_settings(settings);
    }

    void open(const QString &file)
    {
        stop();
        path = QFile::encodeName(file);
    }

    void play()
    {
        if (!synth || path.isEmpty())
            return;
        // A piece that has ended plays again from its start.
        if (player && fluid_player_get_status(player) == FLUID_PLAYER_DONE)
            stopPlayer();
        if (!player) {
            player = new_fluid_player(synth);
            if (!player)
                return;
            if (fluid_player_add(player, path.constData()) != FLUID_OK) {
                stopPlayer();
                return;
            }
        }
        fluid_player_play(player);
    }

    bool playing() const
    {
        return player && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING;
    }

    void stopPlayer()
    {
        if (!player)
            return;
        fluid_player_stop(player);
        fluid_player_join(player);
        delete_fluid_player(player);
        player = nullptr;
        if (synth)
            fluid_synth_all_sounds_off(synth, -1);
    }

    void stop()
    {
        stopPlayer();
        path.clear();
    }
};

FluidMusicDevice::FluidMusicDevice() : m_thread([this] { run(); }) {}

FluidMusicDevice::~FluidMusicDevice()
{
    post({Command::Quit, QString()});
    m_thread.join();
}

bool FluidMusicDevice::open(const QString &midiPath)
{
    close();
    if (midiPath.isEmpty())
        return false;
    const QFileInfo asked(midiPath);
    const QString found = paths::resolve(asked.absolutePath(), asked.fileName());
    const QByteArray encoded = QFile::encodeName(found);
    if (!QFileInfo(found).isFile() || !fluid_is_midifile(encoded.constData()))
        return false;
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
    }
    post({Command::Open, found});
    return true;
}

void FluidMusicDevice::play()
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_open)
            return;
    }
    post({Command::Play, QString()});
}

void FluidMusicDevice::close()
{
    {
        std::lock_guard lock(m_mutex);
        m_open = false;
    }
    post({Command::Close, QString()});
}

void FluidMusicDevice::flush()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

void FluidMusicDevice::post(Command command)
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(command));
    }
    m_wake.notify_one();
}

void FluidMusicDevice::run()
{
    // The synthesiser, its soundfont and the audio output are made at the first piece opened:
    // most runs never play music, and start-up need not wait for them.
    std::optional<Engine> engine;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_busy = false;
        m_idle.notify_all();
        // Wake now and then to notice the end of a piece.
        m_wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return !m_queue.empty(); });
        m_playing = engine && engine->playing();
        if (m_queue.empty())
            continue;
        Command command = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        lock.unlock();
        switch (command.kind) {
        case Command::Open:
            if (!engine)
                engine.emplace();
            engine->open(command.path);
            break;
        case Command::Play:
            if (engine)
                engine->play();
            break;
        case Command::Close:
            if (engine)
                engine->stop();
            break;
        case Command::Quit:
            return;
        }
        m_playing = engine && engine->playing();
        lock.lock();
    }
}

std::unique_ptr<MusicDevice> makeMusicDevice()
{
    return std::make_unique<FluidMusicDevice>();
}
