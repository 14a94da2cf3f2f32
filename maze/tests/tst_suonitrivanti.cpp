/*
 * Checks SuoniTrivanti against recording fakes: each test builds a Profilo, a RecordingSoundSink
 * and a RecordingMusicDevice, hands them to SuoniTrivanti with a program folder, makes play calls
 * and compares what the fakes recorded. The wave sounds are looked for under the folder's "suoni"
 * subfolder, found whatever its case, and pass only through the sound sink, while music goes to
 * the music device as close, open and play calls. The last test swaps the fakes for the real
 * channel and device from makeSoundChannel and makeMusicDevice, over a folder with no sounds at
 * all.
 */
#include "maze/core/profilo.h"
#include "maze/core/suonitrivanti.h"

#include "messagebox.h"
#include "sound.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace trivanti;

// The sounds and the music under the user's two switches.
class TestSuoniTrivanti : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wavesFollowTheSwitches_data();
    void wavesFollowTheSwitches();
    void secondHitRestartsTheSound();
    void musicClosesThePieceBefore();
    void musicOffTouchesNothing();
    void closeWhateverTheSwitch();
    void soundFolderFoundWithoutRegardToCase();
    void missingFilesPlayNothingAndSayNothing();
};

// Each row gives the two switches and the files expected, in the order wall, solved, step; the
// step sound needs both switches, so "steps silent" yields only boing.wav and si.wav.
void TestSuoniTrivanti::wavesFollowTheSwitches_data()
{
    QTest::addColumn<bool>("suoni");
    QTest::addColumn<bool>("passo");
    QTest::addColumn<QStringList>("suonati");
    QTest::newRow("all on") << true << true << QStringList{"boing.wav", "si.wav", "muovi.wav"};
    QTest::newRow("steps silent") << true << false << QStringList{"boing.wav", "si.wav"};
    QTest::newRow("sounds off, step switch alone plays nothing") << false << true << QStringList{};
    QTest::newRow("all off") << false << false << QStringList{};
}

void TestSuoniTrivanti::wavesFollowTheSwitches()
{
    QFETCH(bool, suoni);
    QFETCH(bool, passo);
    QFETCH(QStringList, suonati);
    Profilo p;
    p.SuoniAttivi = suoni;
    p.SuonoPasso = passo;
    RecordingSoundSink canale;
    RecordingMusicDevice musica;
    SuoniTrivanti s(p, canale, musica, "/programma");
    s.PlayWallSound();
    s.PlaySolvedSound();
    s.PlayStepSound();
    QStringList attesi;
    for (const QString &nome : suonati)
        attesi << "/programma/suoni/" + nome;
    QCOMPARE(canale.played, attesi);
    // Waves never reach the music device, whatever the switches.
    QVERIFY(musica.calls.isEmpty());
}

void TestSuoniTrivanti::secondHitRestartsTheSound()
{
    // The switch is read at every call: turning sounds on later takes effect at once.
    Profilo p;
    p.SuoniAttivi = false;
    RecordingSoundSink canale;
    RecordingMusicDevice musica;
    SuoniTrivanti s(p, canale, musica, "/programma");
    s.PlayWallSound();
    p.SuoniAttivi = true;
    s.PlayWallSound();
    s.PlayWallSound();
    // The first call, made with sounds off, records nothing, so only the two later calls appear.
    QCOMPARE(canale.played, QStringList(2, "/programma/suoni/boing.wav"));
}

void TestSuoniTrivanti::musicClosesThePieceBefore()
{
    Profilo p;
    RecordingSoundSink canale;
    RecordingMusicDevice musica;
    SuoniTrivanti s(p, canale, musica, "/programma");
    s.PlayMusic("/programma/suoni/coppa.mid");
    s.PlayMusic("/altro brano.mid");
    s.CloseMusic();
    // Every PlayMusic closes first, then opens the path exactly as given, space included, and
    // plays; the final CloseMusic adds the seventh entry.
    QCOMPARE(musica.calls, (QStringList{"close", "open /programma/suoni/coppa.mid", "play", "close",
                                        "open /altro brano.mid", "play", "close"}));
}

void TestSuoniTrivanti::musicOffTouchesNothing()
{
    Profilo p;
    p.SuoniAttivi = false;
    RecordingSoundSink canale;
    RecordingMusicDevice musica;
    SuoniTrivanti s(p, canale, musica, "/programma");
    // With sounds off PlayMusic records nothing on either fake, not even its leading close.
    s.PlayMusic("/programma/suoni/coppa.mid");
    QVERIFY(musica.calls.isEmpty());
    QVERIFY(canale.played.isEmpty());
}

void TestSuoniTrivanti::closeWhateverTheSwitch()
{
    Profilo p;
    p.SuoniAttivi = false;
    RecordingSoundSink canale;
    RecordingMusicDevice musica;
    SuoniTrivanti s(p, canale, musica, "/programma");
    s.CloseMusic();
    // CloseMusic records its close even with sounds off, so music left playing can always be
    // stopped.
    QCOMPARE(musica.calls, QStringList{"close"});
}

void TestSuoniTrivanti::soundFolderFoundWithoutRegardToCase()
{
    QTemporaryDir programma;
    // Folder and file exist only in upper case: the wall sound takes the file's own spelling,
    // while si.wav and coppa.mid, which do not exist, keep their asked names inside the "Suoni"
    // folder found on disk.
    QVERIFY(QDir(programma.path()).mkpath("Suoni"));
    QFile f(programma.filePath("Suoni/BOING.WAV"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    Profilo p;
    RecordingSoundSink canale;
    RecordingMusicDevice musica;
    SuoniTrivanti s(p, canale, musica, programma.path());
    s.PlayWallSound();
    s.PlaySolvedSound();
    QCOMPARE(canale.played, (QStringList{programma.filePath("Suoni/BOING.WAV"),
                                         programma.filePath("Suoni/si.wav")}));
    QCOMPARE(s.percorsoSuono("coppa.mid"), programma.filePath("Suoni/coppa.mid"));
}

void TestSuoniTrivanti::missingFilesPlayNothingAndSayNothing()
{
    int messaggi = 0;
    // The comma expression counts every message box asked for and answers it with OK.
    vb::setMsgBoxResponder([&](const vb::MsgBoxCall &) { return ++messaggi, int(vb::vbOK); });
    QTemporaryDir programma; // no "suoni" folder at all
    Profilo p;
    p.SuonoPasso = true;
    const auto canale = makeSoundChannel(programma.path());
    const auto musica = makeMusicDevice(programma.path());
    SuoniTrivanti s(p, *canale, *musica, programma.path());
    s.PlayWallSound();
    s.PlaySolvedSound();
    s.PlayStepSound();
    s.PlayMusic(s.percorsoSuono("coppa.mid"));
    // Whatever the calls left queued runs before the look.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    s.CloseMusic();
    vb::setMsgBoxResponder(nullptr);
    QCOMPARE(messaggi, 0);
}

QTEST_MAIN(TestSuoniTrivanti)
#include "tst_suonitrivanti.moc"
