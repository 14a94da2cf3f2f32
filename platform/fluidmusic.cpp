/*
 * Plays MIDI pieces through a synthesiser plug-in loaded at run time, on a music thread that
 * exists only while there is work to do. open() checks a file and records its path under the
 * mutex. play() and close() turn that path into Play and Stop commands on a queue, and post()
 * starts the thread when none runs. run() carries out commands one at a time with the lock
 * released, builds the Engine on the first Play, and polls every 100 ms while a piece plays. Once
 * the queue is empty and nothing plays, it destroys the Engine and ends, clearing m_running;
 * m_busy and m_idle let flush() wait for the queue to drain.
 */
#include "fluidmusic.h"

#include "musicengine.h"
#include "paths.h"
#include "textcodec.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <chrono>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

const char *const kSoundfontFolder = "/usr/share/sounds/sf2";

// Prefers the named file in the fixed folder, else the first .sf2 name that paths::list returns
// there. An empty result leaves the Engine without a synthesiser, so the music is silent.
QString findSoundfont()
{
    const QString folder = QString::fromLatin1(kSoundfontFolder);
    const QString preferred = paths::join(folder, QStringLiteral("TimGM6mb.sf2"));
    if (QFileInfo(preferred).isFile())
        return preferred;
    const QStringList any = paths::list(folder, QStringLiteral("*.sf2"));
    return any.isEmpty() ? QString() : paths::join(folder, any.first());
}

// Accepts only a file that opens as a regular file, is no larger than kMidiBytes and begins with
// the four-byte MIDI header tag. A file shorter than four bytes reads fewer bytes and fails the
// comparison.
bool isMidiFile(const QString &path)
{
    const std::unique_ptr<QFile> file = textcodec::openRegular(path);
    return file && file->size() <= kMidiBytes && file->read(4) == "MThd";
}

} // namespace

// The plug-in and the synthesiser it made, from the first piece played until the music ends;
// lives on the music thread only.
class FluidMusicDevice::Engine
{
public:
    // m_engine stays empty when there is no soundfont, the library fails to load or the factory
    // symbol is missing. Every method below is then a no-op. An empty recording passes nullptr to
    // the factory, which selects the sound card.
    Engine(const QString &plugin, const QString &recording) : m_library(plugin)
    {
        const QString soundfont = findSoundfont();
        if (soundfont.isEmpty() || !m_library.load())
            return;
        const auto make = reinterpret_cast<MakeMusicEngine>(m_library.resolve(kMakeMusicEngine));
        // The encoded names are kept in locals so that their constData() pointers stay valid
        // through the factory call.
        const QByteArray font = QFile::encodeName(soundfont);
        const QByteArray file = QFile::encodeName(recording);
        if (make)
            m_engine.reset(
                make(font.constData(), recording.isEmpty() ? nullptr : file.constData()));
    }

    // The synthesiser is destroyed before the library is unloaded, because its code lives in that
    // library.
    ~Engine()
    {
        m_engine.reset();
        if (m_library.isLoaded())
            m_library.unload();
#ifdef __GLIBC__
        // The synthesiser's tens of megabytes were freed on this thread: hand them back.
        malloc_trim(0);
#endif
    }

    Q_DISABLE_COPY_MOVE(Engine)

    void play(const QString &path)
    {
        if (m_engine)
            m_engine->play(QFile::encodeName(path).constData());
    }
    void stop()
    {
        if (m_engine)
            m_engine->stop();
    }
    bool playing() const
    {
        return m_engine && m_engine->playing();
    }

private:
    QLibrary m_library;
    std::unique_ptr<MusicEngine> m_engine;
};

FluidMusicDevice::FluidMusicDevice(QString plugin, QString recording)
    : m_plugin(std::move(plugin)), m_recording(std::move(recording))
{
}

// Quit is queued only while a thread runs, and behind any earlier commands, so those are carried
// out first. join() waits for run() to release the engine and the library.
FluidMusicDevice::~FluidMusicDevice()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_running)
            m_queue.push_back({Command::Quit, QString()});
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

// close() comes first, so a failed open leaves no piece open and stops any piece that is playing.
// The path that paths::resolve returns for the file's absolute folder and name is the one checked
// and stored.
bool FluidMusicDevice::open(const QString &midiPath)
{
    close();
    if (midiPath.isEmpty())
        return false;
    const QFileInfo asked(midiPath);
    const QString found = paths::resolve(asked.absolutePath(), asked.fileName());
    if (!QFileInfo(found).isFile() || !isMidiFile(found))
        return false;
    std::lock_guard lock(m_mutex);
    m_path = found;
    return true;
}

// The path is copied under the lock and posted outside it, because post() takes the same
// non-recursive mutex. Nothing is posted when no piece is open.
void FluidMusicDevice::play()
{
    QString path;
    {
        std::lock_guard lock(m_mutex);
        path = m_path;
    }
    if (!path.isEmpty())
        post({Command::Play, path});
}

void FluidMusicDevice::close()
{
    {
        std::lock_guard lock(m_mutex);
        // With m_path cleared, play() does nothing until another open() succeeds.
        m_path.clear();
        // Without a music thread nothing plays.
        if (!m_running)
            return;
        m_queue.push_back({Command::Stop, QString()});
    }
    m_wake.notify_one();
}

bool FluidMusicDevice::isActive() const
{
    std::lock_guard lock(m_mutex);
    return m_running;
}

// Waits until the queue is empty and run() is not carrying out a command. run() signals m_idle
// while it polls during playback and again as it ends. If no thread ever started, the condition
// already holds and the call returns at once.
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
        // m_running is checked and set under the lock, and run() clears it under the same lock as
        // its last step. So a command pushed while it reads true is always seen by the running
        // thread.
        if (!m_running) {
            // The last music thread, if any, has let go of the lock for good: it is ending.
            if (m_thread.joinable())
                m_thread.join();
            m_running = true;
            m_thread = std::thread([this] { run(); });
        }
    }
    m_wake.notify_one();
}

void FluidMusicDevice::run()
{
    std::unique_ptr<Engine> engine;
    std::unique_lock lock(m_mutex);
    bool quit = false;
    while (!quit) {
        // Refreshed on every pass so that isPlaying() follows the engine through the atomic
        // without taking the lock.
        m_playing = engine && engine->playing();
        if (m_queue.empty()) {
            if (m_playing) {
                // Wake now and then to notice the end of the piece.
                m_busy = false;
                m_idle.notify_all();
                // Waits up to 100 ms, or until a command arrives. m_busy is false here, so flush()
                // can return while a piece is still playing.
                m_wake.wait_for(lock, std::chrono::milliseconds(100),
                                [this] { return !m_queue.empty(); });
                continue;
            }
            // Nothing plays and nothing is asked: let go of everything, then end unless a
            // request came meanwhile.
            m_busy = true;
            // The engine is torn down with the lock released, so open(), play() and close() are
            // not blocked meanwhile. m_busy stays true, so flush() keeps waiting.
            lock.unlock();
            engine.reset();
            lock.lock();
            // A command posted during teardown is still served: the loop goes round, and a Play
            // builds a fresh Engine.
            if (m_queue.empty())
                break;
            continue;
        }
        Command command = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        // Each command runs with the lock released, so posting never waits on the synthesiser.
        lock.unlock();
        switch (command.kind) {
        case Command::Play:
            // The Engine is built lazily on the first Play. If it has no synthesiser, playing()
            // stays false and the idle path soon tears it down again.
            if (!engine)
                engine = std::make_unique<Engine>(m_plugin, m_recording);
            engine->play(command.path);
            break;
        case Command::Stop:
            if (engine)
                engine->stop();
            break;
        // Quit ends the loop even if more commands are queued behind it.
        case Command::Quit:
            engine.reset();
            quit = true;
            break;
        }
        lock.lock();
    }
    // The lock is held from here until return, so post() sees m_running false only once this
    // thread touches no more shared state.
    m_playing = false;
    m_running = false;
    m_busy = false;
    m_idle.notify_all();
}

QString FluidMusicDevice::pluginIn(const QString &programFolder)
{
    // The plug-in's file name is fixed at build time by this macro.
    return paths::join(programFolder, QStringLiteral(TRALVI_MUSIC_PLUGIN));
}

std::unique_ptr<MusicDevice> makeMusicDevice(const QString &programFolder)
{
    // recording defaults to empty, so this device plays to the sound card.
    return std::make_unique<FluidMusicDevice>(FluidMusicDevice::pluginIn(programFolder));
}
