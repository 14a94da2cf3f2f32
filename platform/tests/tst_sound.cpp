#include "busymachine.h"
#include "fluidmusic.h"
#include "messagebox.h"
#include "oddfiles.h"
#include "sound.h"
#include "soundserver.h"
#include "wavefile.h"
#include "windowtesting.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

// A standard MIDI file (format 0) holding `notes` quarter notes at 120 beats a minute.
QByteArray smallMidi(int notes)
{
    QByteArray track;
    for (int i = 0; i < notes; ++i) {
        track.append(QByteArray::fromHex("0090") + char(60 + i) + char(100)); // note on
        track.append(QByteArray::fromHex("8060") + char(0x80) + char(60 + i) + char(0));
    }
    track.append(QByteArray::fromHex("00FF2F00")); // end of track
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.writeRawData("MThd", 4);
    out << quint32(6) << quint16(0) << quint16(1) << quint16(96);
    out.writeRawData("MTrk", 4);
    out << quint32(track.size());
    out.writeRawData(track.constData(), int(track.size()));
    return file;
}

// How a wave file says its samples are stored.
struct WaveFormat
{
    quint16 tag = 1; // 1 whole numbers, 3 floats, 2 a compression
    quint16 bits = 16;
    quint16 channels = 1;
    quint32 rate = 8000;
};

// A wave file of `format` holding `samples` as they are.
QByteArray waveFile(const WaveFormat &format, const QByteArray &samples)
{
    const quint16 frame = format.channels * format.bits / 8;
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << format.tag << format.channels << format.rate << format.rate * frame
        << frame << format.bits;
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    out.writeRawData(samples.constData(), int(samples.size()));
    return file;
}

// A short PCM wave: 8 kHz, mono, `count` / 8000 s (0.1 s) of a tone at 8000 of full scale, in
// 16-bit samples whatever the format says.
QByteArray smallWave(quint16 formatTag = 1, quint16 bits = 16, int count = 800)
{
    QByteArray samples;
    QDataStream s(&samples, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < count; ++i)
        s << qint16((i / 10) % 2 ? 8000 : -8000);
    return waveFile({formatTag, bits}, samples);
}

// `value` (-1 to 1) as one sample of `format`.
void writeSample(QDataStream &out, const WaveFormat &format, double value)
{
    if (format.tag == 3) {
        out << float(value);
        return;
    }
    const qint64 whole = std::lround(value * double((qint64(1) << (format.bits - 1)) - 1));
    if (format.bits == 8) {
        out << quint8(128 + whole); // 8-bit samples alone are unsigned
        return;
    }
    char bytes[8];
    qToLittleEndian(whole, bytes);
    out.writeRawData(bytes, format.bits / 8);
}

// A stretch of a sine tone.
struct Tone
{
    int hz;
    int ms;
};

// The tones one after the other in a wave of `format`, each at a quarter of full scale.
QByteArray toneWave(const QList<Tone> &tones, const WaveFormat &format = {1, 16, 1, 44100})
{
    QByteArray samples;
    QDataStream out(&samples, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    for (const Tone &tone : tones) {
        for (qint64 i = 0; i < qint64(format.rate) * tone.ms / 1000; ++i) {
            const double value = 0.25 * std::sin(2 * M_PI * tone.hz * double(i) / format.rate);
            for (int channel = 0; channel < format.channels; ++channel)
                writeSample(out, format, value);
        }
    }
    return waveFile(format, samples);
}

const QString kPlugin = QStringLiteral(TRALVI_MUSIC_PLUGIN_FILE);
const QString kSoundPlugin = QStringLiteral(TRALVI_SOUND_PLUGIN_FILE);

// True when a file whose name holds `name` is mapped into this process.
bool mapped(const char *name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

qsizetype threads()
{
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

// The sound outputs the channel made: Qt Multimedia's, known by name, since this test links
// none of it.
QList<QObject *> players(const SoundChannel &channel)
{
    QList<QObject *> found;
    for (QObject *child : channel.findChildren<QObject *>())
        if (child->inherits("QAudioSink"))
            found.append(child);
    return found;
}

// Every message of the run, and the lines saying that there is no audio device.
int s_messages = 0;
int s_deviceLines = 0;
QtMessageHandler s_previousHandler = nullptr;

void countMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    ++s_messages;
    s_deviceLines += message.contains(QStringLiteral("audio device"));
    s_previousHandler(type, context, message);
}

QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(bytes);
    return f.fileName();
}

} // namespace

class TestSound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        s_previousHandler = qInstallMessageHandler(countMessage);
        // Before anything asks for the audio devices: they are looked for once in a run.
        QVERIFY2(!m_server.address().isEmpty(), "no sound server could be started");
        qputenv("PULSE_SERVER", m_server.address().toLocal8Bit());
    }

    void init()
    {
        // Nothing here may ever ask the user anything.
        vb::setMsgBoxResponder([](const vb::MsgBoxCall &call) {
            qFatal("unexpected message box: %s", qPrintable(call.prompt));
            return 0;
        });
        QVERIFY(m_dir.isValid());
    }
    void cleanup() { vb::setMsgBoxResponder(nullptr); }

    void onlyWholeWaveFilesArePlayed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("playable");
        const QByteArray good = smallWave();
        QTest::newRow("PCM 16 bits") << good << true;
        QTest::newRow("PCM 8 bits") << smallWave(1, 8) << true;
        QTest::newRow("float 32 bits") << smallWave(3, 32) << true;
        QTest::newRow("compressed") << smallWave(2, 4) << false;
        QTest::newRow("cut in the header") << QByteArray("RIFF junk") << false;
        QTest::newRow("cut in the samples") << good.left(good.size() - 10) << false;
        QTest::newRow("no data chunk") << good.left(36) << false;
        QTest::newRow("data less than a sample")
            << waveFile({1, 16}, QByteArray(1, '\x7f')) << false;
        QTest::newRow("not a wave") << QByteArray("RIFF\x10\0\0\0AVI LIST") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void onlyWholeWaveFilesArePlayed()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, playable);
        QCOMPARE(isPlayableWave(write(m_dir, QStringLiteral("x.wav"), bytes)), playable);
    }

    void oddFilesAreNeitherSoundNorMusic_data() { oddfiles::addRows(); }

    // A huge file that begins as a whole sound or piece would be read whole by the player.
    void oddFilesAreNeitherSoundNorMusic()
    {
        QFETCH(QString, kind);
        QByteArray wave = smallWave().left(44);
        qToLittleEndian<quint32>(quint32(oddfiles::kHugeBytes - 8), wave.data() + 4);
        qToLittleEndian<quint32>(quint32(oddfiles::kHugeBytes - 44), wave.data() + 40);
        const QString sound = m_dir.filePath(kind + QStringLiteral(".wav"));
        const QString piece = m_dir.filePath(kind + QStringLiteral(".mid"));
        QVERIFY(oddfiles::make(kind, sound, {}, wave));
        QVERIFY(oddfiles::make(kind, piece, {}, smallMidi(2)));
        QVERIFY(!isPlayableWave(sound));
        FluidMusicDevice music(kPlugin);
        QVERIFY(!music.open(piece));
    }

    // First of the channel tests: nothing in this process has asked for the sound stack yet.
    void soundStackLoadedAtTheFirstPlayableSound()
    {
        const QString wave = write(m_dir, QStringLiteral("boing.wav"), smallWave());
        const qsizetype threadsBefore = threads();
        const int messagesBefore = s_messages;
        SoundChannel channel(kSoundPlugin);
        // No file, a missing one and a damaged one: nothing to play, so nothing is set up.
        channel.play(QString());
        channel.play(m_dir.filePath(QStringLiteral("missing.wav")));
        channel.play(write(m_dir, QStringLiteral("broken.wav"), "RIFF junk"));
        QCoreApplication::processEvents();
        QCOMPARE(threads(), threadsBefore);
        QCOMPARE(s_messages, messagesBefore);
        QVERIFY(channel.findChildren<QObject *>().isEmpty());
        const QByteArray plugin = QFileInfo(kSoundPlugin).fileName().toLocal8Bit();
        for (const char *library : {"libQt6Multimedia", "libpulse", "libQt6Network", plugin.data()})
            QVERIFY2(!mapped(library), library);

        channel.play(wave);
        QCOMPARE(channel.playing(), wave);
        for (const char *library : {"libQt6Multimedia", "libpulse", plugin.data()})
            QVERIFY2(mapped(library), library);
        // Its output where there is an audio output; else the run's one line saying so.
        QCOMPARE(players(channel).size(), s_deviceLines == 0 ? 1 : 0);
    }

    void soundChannelPlaysAndIgnoresMissingFiles()
    {
        const QString wave = write(m_dir, QStringLiteral("boing.wav"), smallWave());
        SoundChannel channel(kSoundPlugin);
        // A damaged file before a good one once left Qt waiting for ever when the channel
        // was destroyed.
        channel.play(write(m_dir, QStringLiteral("broken.wav"), "RIFF junk"));
        QCOMPARE(channel.playing(), QString());
        channel.play(wave);
        QCOMPARE(channel.playing(), wave);
        // The file name is found without regard to case.
        channel.play(m_dir.filePath(QStringLiteral("BOING.WAV")));
        QCOMPARE(channel.playing(), wave);
        // A missing file or no file cuts the sound playing and plays nothing.
        channel.play(m_dir.filePath(QStringLiteral("missing.wav")));
        QCOMPARE(channel.playing(), QString());
        channel.play(wave);
        channel.play(QString());
        QCOMPARE(channel.playing(), QString());
        // The output of the sound cut is let go.
        QTRY_VERIFY_WITH_TIMEOUT(players(channel).isEmpty(), windowtesting::kPatienceMs);
        channel.play(wave);
        QCOMPARE(channel.playing(), wave);
        // Destroyed while it plays.
    }

    void switchingSoundsLeavesOneOutput()
    {
        const QString boing = write(m_dir, QStringLiteral("boing.wav"), smallWave());
        const QString si = write(m_dir, QStringLiteral("si.wav"), smallWave(1, 8));
        {
            SoundChannel first(kSoundPlugin), second(kSoundPlugin);
            for (SoundChannel *channel : {&first, &second}) {
                for (int i = 0; i < 5; ++i) {
                    channel->play(boing);
                    QCOMPARE(channel->playing(), boing);
                    channel->play(si);
                    QCOMPARE(channel->playing(), si);
                }
                // Each sound has an output of its own, let go when the next one cuts it: the
                // last sound's is left. Without an audio output there is none at all.
                QTRY_COMPARE_WITH_TIMEOUT(players(*channel).size(), s_deviceLines == 0 ? 1 : 0,
                                          windowtesting::kPatienceMs);
            }
        }
        // A machine without sound says so once in a run, however many channels and files.
        QVERIFY2(s_deviceLines <= 1, qPrintable(QString::number(s_deviceLines)));
    }

    // A wave is heard on the sound server through the plug-in, as the build makes it and as it
    // lies beside a program, where the channel of a program looks for it.
    void waveIsHeard_data()
    {
        QTest::addColumn<bool>("besideAProgram");
        QTest::newRow("the plug-in as built") << false;
        QTest::newRow("beside a program") << true;
    }

    void waveIsHeard()
    {
        QFETCH(bool, besideAProgram);
        QTemporaryDir program;
        QVERIFY(
            QFile::copy(kSoundPlugin, program.filePath(QStringLiteral(TRALVI_SOUND_PLUGIN_NAME))));
        const std::unique_ptr<SoundSink> channel =
            besideAProgram ? makeSoundChannel(program.path())
                           : std::make_unique<SoundChannel>(kSoundPlugin);
        const QString recording =
            m_dir.filePath(QStringLiteral("heard-%1.raw").arg(QTest::currentDataTag()));
        QVERIFY(m_server.record(recording));
        // A second of the tone, 8000 of full scale.
        channel->play(write(m_dir, QStringLiteral("lungo.wav"), smallWave(1, 16, 8000)));
        Listener heard(recording);
        QTRY_VERIFY_WITH_TIMEOUT(heard.loudest() > 4000, windowtesting::kPatienceMs);
    }

    // Each sound is heard to its end, in each kind of wave the channel takes, and a step's short
    // sound is heard at all: an output stopped once it had handed the server the last samples
    // lost the last 150 ms, and the whole of a shorter sound.
    void waveIsHeardToItsEnd_data()
    {
        QTest::addColumn<QByteArray>("wave");
        QTest::addColumn<QString>("heard");
        const QList<Tone> lowThenHigh = {{440, 300}, {1320, 100}};
        QTest::newRow("16 bits") << toneWave(lowThenHigh) << "LH";
        QTest::newRow("8 bits") << toneWave(lowThenHigh, {1, 8, 1, 44100}) << "LH";
        QTest::newRow("24 bits") << toneWave(lowThenHigh, {1, 24, 1, 44100}) << "LH";
        QTest::newRow("32 bits") << toneWave(lowThenHigh, {1, 32, 1, 44100}) << "LH";
        QTest::newRow("float") << toneWave(lowThenHigh, {3, 32, 1, 44100}) << "LH";
        QTest::newRow("stereo at 22 kHz") << toneWave(lowThenHigh, {1, 16, 2, 22050}) << "LH";
        QTest::newRow("a step of 70 ms") << toneWave({{440, 70}}) << "L";
    }

    void waveIsHeardToItsEnd()
    {
        QFETCH(QByteArray, wave);
        QFETCH(QString, heard);
        const QString recording =
            m_dir.filePath(QStringLiteral("whole-%1.raw").arg(QTest::currentDataTag()));
        QVERIFY(m_server.record(recording));
        SoundChannel channel(kSoundPlugin);
        channel.play(write(m_dir, QStringLiteral("tone.wav"), wave));
        Listener listener(recording);
        QTRY_COMPARE_WITH_TIMEOUT(listener.tones(), heard, windowtesting::kPatienceMs);
    }

    // The error sound thirty times with the praise sound between, each time heard, while every
    // processor is busy, whether it plays to its end or the next sound cuts it. Made once for a
    // file and started again at every play, Qt's sound effect fell silent for good at its fifth.
    void everyPlayIsHeardOnABusyMachine()
    {
        const QString error = write(m_dir, QStringLiteral("no.wav"), toneWave({{440, 300}}));
        const QString praise = write(m_dir, QStringLiteral("si1.wav"), toneWave({{1320, 400}}));
        const QString recording = m_dir.filePath(QStringLiteral("busy.raw"));
        QVERIFY(m_server.record(recording));
        const BusyMachine busy;
        QVERIFY(busy.isBusy());
        SoundChannel channel(kSoundPlugin);
        Listener heard(recording);
        QString expected;
        for (int round = 0; round < 30; ++round) {
            for (const auto &[wave, tone] : {std::pair(error, u'L'), std::pair(praise, u'H')}) {
                channel.play(wave);
                expected += QChar(tone);
                QTRY_COMPARE_WITH_TIMEOUT(heard.tones(), expected, windowtesting::kPatienceMs);
                // One error sound in three is cut by the praise, the others play out.
                if (tone == u'H' || round % 3 != 2)
                    QTRY_VERIFY_WITH_TIMEOUT(heard.quiet(), windowtesting::kPatienceMs);
            }
        }
    }

    void withoutTheSoundPluginNothingPlaysSilently_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::newRow("missing") << m_dir.filePath(QStringLiteral("missing.so"));
        QTest::newRow("not a library")
            << write(m_dir, QStringLiteral("libtralvi_sound.so"), "not a library");
        QTest::newRow("a library without the sound engine") << QStringLiteral(TRALVI_NOT_A_PLUGIN);
    }

    void withoutTheSoundPluginNothingPlaysSilently()
    {
        QFETCH(QString, plugin);
        const QString wave = write(m_dir, QStringLiteral("si.wav"), smallWave());
        const int messagesBefore = s_messages;
        SoundChannel channel(plugin);
        channel.play(wave);
        channel.play(wave);
        QCOMPARE(channel.playing(), wave);
        QVERIFY(channel.findChildren<QObject *>().isEmpty());
        QCOMPARE(s_messages, messagesBefore);
    }

    void synthesiserLoadedOnlyWhileMusicPlays()
    {
        // Nothing of the synthesiser is linked: a program that plays no music never has it.
        QVERIFY(!mapped("libfluidsynth"));
        const qsizetype threadsBefore = threads();
        const QString song = write(m_dir, QStringLiteral("coppa.mid"), smallMidi(8));
        FluidMusicDevice music(kPlugin);
        QVERIFY(music.open(song));
        // Open but not played: still nothing, and no thread.
        QVERIFY(!music.isActive());
        QCOMPARE(threads(), threadsBefore);
        QVERIFY(!mapped("libfluidsynth"));
        music.play();
        music.flush();
        QVERIFY(music.isPlaying());
        QVERIFY(music.isActive());
        QVERIFY(mapped("libfluidsynth"));
        music.close();
        music.flush();
        QVERIFY(!music.isPlaying());
        QVERIFY(!music.isActive());
        QVERIFY(!mapped("libfluidsynth"));
        QVERIFY(!mapped(qPrintable(QFileInfo(kPlugin).fileName())));
        // The synthesiser's worker threads end as its libraries go.
        QTRY_COMPARE_WITH_TIMEOUT(threads(), threadsBefore, windowtesting::kPatienceMs);
    }

    void musicEndingByItselfLetsGoOfTheSynthesiser()
    {
        FluidMusicDevice music(kPlugin);
        QVERIFY(music.open(write(m_dir, QStringLiteral("short.mid"), smallMidi(1))));
        music.play();
        music.flush();
        QVERIFY(music.isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!music.isActive(), windowtesting::kPatienceMs);
        QVERIFY(!music.isPlaying());
        QVERIFY(!mapped("libfluidsynth"));
        // The piece opened plays again.
        music.play();
        music.flush();
        QVERIFY(music.isPlaying());
    }

    void musicIsHeardInTheRecording()
    {
        const QString recording = m_dir.filePath(QStringLiteral("heard.raw"));
        FluidMusicDevice music(kPlugin, recording);
        QVERIFY(music.open(write(m_dir, QStringLiteral("coppa.mid"), smallMidi(8))));
        music.play();
        // Silence is all zeros; the piano reaches some 3 % of full scale.
        Listener heard(recording);
        QTRY_VERIFY_WITH_TIMEOUT(heard.loudest() > 300, windowtesting::kPatienceMs);
        music.close();
        music.flush();
        const qint64 recorded = QFileInfo(recording).size();
        // The synthesiser that wrote it is gone.
        QTRY_VERIFY_WITH_TIMEOUT(!mapped("libfluidsynth"), windowtesting::kPatienceMs);
        QCOMPARE(QFileInfo(recording).size(), recorded);
    }

    void withoutThePluginNothingPlaysSilently_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::newRow("missing") << m_dir.filePath(QStringLiteral("missing.so"));
        QTest::newRow("not a library")
            << write(m_dir, QStringLiteral("libtralvi_music.so"), "not a library");
        QTest::newRow("a library without the synthesiser") << QStringLiteral(TRALVI_NOT_A_PLUGIN);
    }

    void withoutThePluginNothingPlaysSilently()
    {
        QFETCH(QString, plugin);
        const int messagesBefore = s_messages;
        {
            FluidMusicDevice music(plugin);
            QVERIFY(music.open(write(m_dir, QStringLiteral("coppa.mid"), smallMidi(2))));
            music.play();
            music.flush();
            QVERIFY(!music.isPlaying());
            QVERIFY(!music.isActive());
        }
        QCOMPARE(s_messages, messagesBefore);
    }

    void musicWithMissingOrBadFile()
    {
        FluidMusicDevice music(kPlugin);
        QVERIFY(!music.open(m_dir.filePath(QStringLiteral("missing.mid"))));
        music.play();
        QVERIFY(!music.open(QString()));
        QVERIFY(!music.open(write(m_dir, QStringLiteral("text.mid"), "not a midi file")));
        music.play();
        music.close();
        music.close();
        music.flush();
        QVERIFY(!music.isPlaying());
        QVERIFY(!music.isActive());
    }

    void musicPlaysARealFileWithoutSoundHardware()
    {
        const QString song = write(m_dir, QStringLiteral("coppa.mid"), smallMidi(8));
        FluidMusicDevice music(kPlugin);
        QVERIFY(music.open(m_dir.filePath(QStringLiteral("Coppa.MID"))));
        music.play();
        music.flush();
        QVERIFY(music.isPlaying());
        music.close();
        music.flush();
        QVERIFY(!music.isPlaying());
        // Opening again after a close plays again; play without open does nothing.
        QVERIFY(music.open(song));
        music.play();
        music.flush();
        QVERIFY(music.isPlaying());
        music.close();
        music.play();
        music.flush();
        QVERIFY(!music.isPlaying());
    }

    void musicDeviceFromTheFactoryAcceptsEveryCall()
    {
        std::unique_ptr<MusicDevice> music = makeMusicDevice(QFileInfo(kPlugin).path());
        QVERIFY(music->open(write(m_dir, QStringLiteral("a.mid"), smallMidi(2))));
        music->play();
        // Destroyed while playing: stops and frees everything.
    }

private:
    QTemporaryDir m_dir;
    SoundServer m_server;
};

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
