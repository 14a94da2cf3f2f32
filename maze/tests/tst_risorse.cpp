/*
 * Checks the data files under the folder named by TRIVANTI_DATA. Language texts are read through
 * languagesupport once initTestCase has pointed it at the language folder, so that must run first,
 * and the language files' bytes are checked as CRLF Windows-1252 text. Each sound is parsed as a
 * WAV file with a plain 44-byte header to check its length, loudness and quiet ends. The music
 * file is walked event by event to check its structure and length.
 */
#include "languagesupport.h"

#include <QDataStream>
#include <QFile>
#include <QTest>

// The run-time files the program ships: language texts, sounds and music.
class TestRisorse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void languageTexts_data();
    void languageTexts();
    void languageFilesAreWindowsText();
    void sounds_data();
    void sounds();
    void music();
};

namespace {

const QString kDati = QStringLiteral(TRIVANTI_DATA);

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads four bytes at i as a little-endian number, as WAV headers store them. Callers keep i + 3
// inside b, as sounds() does by first requiring more than 44 bytes.
quint32 le32(const QByteArray &b, qsizetype i)
{
    return quint32(quint8(b[i])) | quint32(quint8(b[i + 1])) << 8 |
           quint32(quint8(b[i + 2])) << 16 | quint32(quint8(b[i + 3])) << 24;
}

quint16 le16(const QByteArray &b, qsizetype i)
{
    return quint16(quint8(b[i]) | quint8(b[i + 1]) << 8);
}

// Reads n bytes at i as a big-endian number, as MIDI stores them. With n = 3 and the bytes 07 A1
// 20, the result is 500000.
quint32 be(const QByteArray &b, qsizetype i, int n)
{
    quint32 v = 0;
    for (int k = 0; k < n; ++k)
        v = v << 8 | quint8(b[i + k]);
    return v;
}

} // namespace

void TestRisorse::initTestCase()
{
    setLanguageFolder(kDati + "/lngtrivanti");
}

void TestRisorse::languageTexts_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("testo");
    QTest::newRow("already running") << "0001"
                                     << "Trivanti è già in esecuzione.";
    QTest::newRow("readme, last line") << "0006"
                                       << "Non cancellare questo file.";
    QTest::newRow("level prefix keeps its blank") << "0022"
                                                  << "Livello ";
    QTest::newRow("steps prefix keeps its blank") << "0023"
                                                  << "Passi ";
    QTest::newRow("lines in use: offers pictures") << "0018"
                                                   << "Usa immagini";
    QTest::newRow("pictures in use: offers lines") << "0017"
                                                   << "Usa linee";
}

void TestRisorse::languageTexts()
{
    QFETCH(QString, id);
    QFETCH(QString, testo);
    // Every row also checks the chosen language and that each of the other texts in use exists.
    QCOMPARE(readLangSetting(), QString("Italiano"));
    QCOMPARE(GetLangString(id), testo);
    for (const char *altro : {"0002", "0004", "0005", "0009", "0010", "0011", "0012", "0013",
                              "0014", "0015", "0016", "0021"})
        QVERIFY2(!GetLangString(altro).isEmpty(), altro);
}

void TestRisorse::languageFilesAreWindowsText()
{
    for (const char *nome : {"Italiano.lng", "LangSetting.ini"}) {
        const QByteArray dati = leggi(kDati + "/lngtrivanti/" + nome);
        QVERIFY(!dati.isEmpty());
        QCOMPARE(dati.count('\n'), dati.count("\r\n"));
        QVERIFY(dati.endsWith("\r\n"));
        // Accents as single Windows-1252 bytes, not UTF-8 pairs.
        QVERIFY(!dati.contains("\xC3"));
    }
}

void TestRisorse::sounds_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<double>("minimo"); // seconds
    QTest::addColumn<double>("massimo");
    QTest::newRow("wall") << "boing.wav" << 0.2 << 1.0;
    QTest::newRow("solved") << "si.wav" << 0.4 << 1.5;
    QTest::newRow("step: shorter than a quick key repeat") << "muovi.wav" << 0.02 << 0.12;
}

void TestRisorse::sounds()
{
    QFETCH(QString, nome);
    QFETCH(double, minimo);
    QFETCH(double, massimo);
    const QByteArray w = leggi(kDati + "/suoni/" + nome);
    // The offsets assume a 44-byte header with nothing between its chunks: 20 is the format, 22
    // the channels, 24 the sample rate, 34 the bits per sample and 40 the data size.
    QVERIFY(w.size() > 44);
    QCOMPARE(w.left(4), QByteArray("RIFF"));
    QCOMPARE(w.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(le16(w, 20), quint16(1)); // PCM
    QCOMPARE(le16(w, 22), quint16(1)); // mono
    QCOMPARE(le16(w, 34), quint16(16));
    const quint32 frequenza = le32(w, 24);
    QCOMPARE(w.mid(36, 4), QByteArray("data"));
    const qsizetype byte = le32(w, 40);
    // The data chunk must run exactly to the end of the file.
    QCOMPARE(44 + byte, w.size());
    // 16-bit mono means two bytes per sample: 8820 bytes at 22050 Hz are 4410 samples, which is
    // 0.2 s.
    const double durata = double(byte / 2) / frequenza;
    QVERIFY2(durata >= minimo && durata <= massimo, qPrintable(QString::number(durata)));

    int picco = 0;
    for (qsizetype i = 44; i < w.size(); i += 2)
        picco = std::max(picco, std::abs(int(qint16(le16(w, i)))));
    QVERIFY(picco > 32767 / 5);    // clearly heard
    QVERIFY(picco < 32767 * 0.95); // never clipped
    // Starts and ends at rest: no click.
    QVERIFY(std::abs(qint16(le16(w, 44))) < 600);
    QVERIFY(std::abs(qint16(le16(w, w.size() - 2))) < 600);
}

void TestRisorse::music()
{
    const QByteArray m = leggi(kDati + "/suoni/coppa.mid");
    QCOMPARE(m.left(4), QByteArray("MThd"));
    // Bytes 10 and 12 of the header hold the track count and the ticks per quarter note; the first
    // track starts at byte 14.
    const int tracce = int(be(m, 10, 2));
    const int ppq = int(be(m, 12, 2));
    QVERIFY(tracce >= 2);

    // Walk every event of every track: a damaged file would run off its chunk.
    qsizetype i = 14;
    quint32 ultimoTick = 0;
    // 500000 µs per quarter note is the MIDI default until a tempo event changes it.
    quint32 tempo = 500000;
    for (int t = 0; t < tracce; ++t) {
        QCOMPARE(m.mid(i, 4), QByteArray("MTrk"));
        const qsizetype fine = i + 8 + be(m, i + 4, 4);
        QVERIFY(fine <= m.size());
        i += 8;
        quint32 tick = 0;
        quint8 stato = 0;
        bool chiusa = false;
        while (i < fine && !chiusa) {
            // A variable-length number takes seven bits from each byte, with the high bit set on
            // all but the last byte, so 81 00 is 128.
            const auto vlq = [&] {
                quint32 v = 0;
                quint8 b = 0;
                do {
                    b = quint8(m[i++]);
                    v = v << 7 | (b & 0x7F);
                } while (b & 0x80);
                return v;
            };
            tick += vlq();
            // A byte with its high bit set is a new status. Otherwise the previous status carries
            // on and this byte is already data.
            if (quint8(m[i]) & 0x80)
                stato = quint8(m[i++]);
            if (stato == 0xFF) {
                const quint8 tipo = quint8(m[i++]);
                const quint32 lunghezza = vlq();
                // Meta type 51 carries the tempo in three bytes, and type 2F ends the track.
                if (tipo == 0x51)
                    tempo = be(m, i, 3);
                chiusa = tipo == 0x2F;
                i += lunghezza;
            } else {
                // Program change and channel pressure take one data byte and other channel
                // messages take two. System messages other than meta events fail the check.
                const int dati = (stato & 0xF0) == 0xC0 || (stato & 0xF0) == 0xD0 ? 1 : 2;
                QVERIFY(stato >= 0x80 && stato < 0xF0);
                i += dati;
            }
        }
        QVERIFY(chiusa);
        // The end-of-track event must be the chunk's last, so i lands exactly on the chunk's end.
        QCOMPARE(i, fine);
        ultimoTick = std::max(ultimoTick, tick);
    }
    // Uses the longest track's last tick at the last tempo read. For example, 11520 ticks at 480
    // per quarter and 500000 µs are 24 quarters of 0.5 s, which is 12 s.
    const double secondi = double(ultimoTick) / ppq * tempo / 1e6;
    QVERIFY2(secondi >= 10 && secondi <= 15, qPrintable(QString::number(secondi)));
}

QTEST_GUILESS_MAIN(TestRisorse)
#include "tst_risorse.moc"
