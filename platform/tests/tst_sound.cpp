#include "fluidmusic.h"
#include "messagebox.h"
#include "sound.h"
#include "wavefile.h"

#include <QAudioDevice>
#include <QDataStream>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>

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

// A short PCM wave: 8 kHz, mono, 0.1 s of a tone.
QByteArray smallWave(quint16 formatTag = 1, quint16 bits = 16)
{
    QByteArray samples;
    QDataStream s(&samples, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < 800; ++i)
        s << qint16((i / 10) % 2 ? 8000 : -8000);
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << formatTag << quint16(1) << quint32(8000) << quint32(16000) << quint16(2)
        << bits;
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    out.writeRawData(samples.constData(), int(samples.size()));
    return file;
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
        QTest::newRow("not a wave") << QByteArray("RIFF\x10\0\0\0AVI LIST") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void onlyWholeWaveFilesArePlayed()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, playable);
        QCOMPARE(isPlayableWave(write(m_dir, QStringLiteral("x.wav"), bytes)), playable);
    }

    void soundChannelPlaysAndIgnoresMissingFiles()
    {
        const QString wave = write(m_dir, QStringLiteral("boing.wav"), smallWave());
        SoundChannel channel;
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
        for (const QSoundEffect *player : channel.findChildren<QSoundEffect *>())
            QVERIFY(!player->isPlaying());
        channel.play(wave);
        QCOMPARE(channel.playing(), wave);
        QTest::qWait(50);
    }

    void switchingSoundsKeepsOnePlayerPerFile()
    {
        const QString boing = write(m_dir, QStringLiteral("boing.wav"), smallWave());
        const QString si = write(m_dir, QStringLiteral("si.wav"), smallWave(1, 8));
        static int deviceLines = 0;
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                deviceLines += message.contains(QStringLiteral("audio device"));
                previous(type, context, message);
            });
        {
            SoundChannel first, second;
            for (SoundChannel *channel : {&first, &second}) {
                for (int i = 0; i < 5; ++i) {
                    channel->play(boing);
                    QTest::qWait(20);
                    QCOMPARE(channel->playing(), boing);
                    channel->play(si);
                    QTest::qWait(20);
                    QCOMPARE(channel->playing(), si);
                }
            }
            // Without an audio output there is nothing to play on, so no player at all.
            const int players = QMediaDevices::defaultAudioOutput().isNull() ? 0 : 2;
            QCOMPARE(first.findChildren<QSoundEffect *>().size(), players);
        }
        qInstallMessageHandler(previous);
        // A machine without sound says so once at most in a run, however many channels and
        // files (this run may already have said it).
        QVERIFY2(deviceLines <= 1, qPrintable(QString::number(deviceLines)));
    }

    void musicWithMissingOrBadFile()
    {
        FluidMusicDevice music;
        QVERIFY(!music.open(m_dir.filePath(QStringLiteral("coppa.mid"))));
        music.play();
        QVERIFY(!music.open(QString()));
        QVERIFY(!music.open(write(m_dir, QStringLiteral("text.mid"), "not a midi file")));
        music.play();
        music.close();
        music.close();
        music.flush();
        QVERIFY(!music.isPlaying());
    }

    void musicPlaysARealFileWithoutSoundHardware()
    {
        const QString song = write(m_dir, QStringLiteral("coppa.mid"), smallMidi(8));
        FluidMusicDevice music;
        QVERIFY(music.open(m_dir.filePath(QStringLiteral("Coppa.MID"))));
        music.play();
        music.flush();
        QVERIFY(music.isPlaying());
        music.close();
        music.flush();
        QTRY_VERIFY(!music.isPlaying());
        // Opening again after a close plays again; play without open does nothing.
        QVERIFY(music.open(song));
        music.play();
        music.flush();
        QVERIFY(music.isPlaying());
        music.close();
        music.play();
        music.flush();
        QTRY_VERIFY(!music.isPlaying());
    }

    void musicDeviceFromTheFactoryAcceptsEveryCall()
    {
        std::unique_ptr<MusicDevice> music = makeMusicDevice();
        QVERIFY(music->open(write(m_dir, QStringLiteral("a.mid"), smallMidi(2))));
        music->play();
        // Destroyed while playing: stops and frees everything.
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
