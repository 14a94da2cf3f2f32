#include "gapfill/core/esercizio.h"
#include "oddfiles.h"
#include "randomsource.h"
#include "testfiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace lacunetto;

// A text file comes from outside: only a regular file of at most 64 KiB is read, and no more
// than that of it; anything else is refused as a text that cannot be read, at once and without
// taking the file in.
class TestFileTesto : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
    }
    void aFileUpToTheBoundIsRead_data();
    void aFileUpToTheBoundIsRead();
    void oddFilesAreRefusedAtOnce_data();
    void oddFilesAreRefusedAtOnce();
    void theExerciseGoesOnAfterARefusal_data() { oddFilesAreRefusedAtOnce_data(); }
    void theExerciseGoesOnAfterARefusal();

private:
    // Makes the row's file: an odd one, or a regular file of five million zero bytes.
    QString faiFile(const QString &kind);
    std::unique_ptr<QTemporaryDir> m_temp;
};

namespace {

const QByteArray kTesto = "Il cane\r\nIl #cane# abbaia.\r\n";

} // namespace

QString TestFileTesto::faiFile(const QString &kind)
{
    const QString percorso = m_temp->filePath(kind + QStringLiteral(".txt"));
    if (kind == QLatin1String("zeros")) {
        testfiles::writeFile(percorso, QByteArray(5'000'000, '\0'));
        return percorso;
    }
    return oddfiles::make(kind, percorso, kTesto) ? percorso : QString();
}

void TestFileTesto::aFileUpToTheBoundIsRead_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<bool>("letto");
    QTest::newRow("64 KiB: read") << 65536 << true;
    QTest::newRow("one byte more: refused") << 65537 << false;
}

void TestFileTesto::aFileUpToTheBoundIsRead()
{
    QFETCH(int, byte);
    QFETCH(bool, letto);
    const ServiziEsercizio servizi;
    const QByteArray testo = kTesto + QByteArray(byte - kTesto.size(), 'x');
    const std::optional<QByteArray> atteso =
        letto ? std::optional<QByteArray>(testo) : std::nullopt;
    const QString file = m_temp->filePath(QStringLiteral("testo.txt"));
    testfiles::writeFile(file, testo);
    QCOMPARE(servizi.leggi(file), atteso);
    // Through a link, as the file it names.
    const QString collegamento = m_temp->filePath(QStringLiteral("collegamento.txt"));
    QVERIFY(QFile::link(file, collegamento));
    QCOMPARE(servizi.leggi(collegamento), atteso);

    QCOMPARE(servizi.leggi(m_temp->filePath(QStringLiteral("manca.txt"))), std::nullopt);
    QCOMPARE(servizi.leggi(m_temp->path()), std::nullopt);
}

void TestFileTesto::oddFilesAreRefusedAtOnce_data()
{
    oddfiles::addRows();
    QTest::newRow("five million zero bytes") << "zeros";
}

void TestFileTesto::oddFilesAreRefusedAtOnce()
{
    QFETCH(QString, kind);
    const QString percorso = faiFile(kind);
    QVERIFY(!percorso.isEmpty());
    const ServiziEsercizio servizi;
    QVERIFY(oddfiles::resetPeak());
    const long prima = oddfiles::peakMegabytes();
    const qint64 letti = oddfiles::bytesRead();
    QVERIFY(letti >= 0);
    QCOMPARE(servizi.leggi(percorso), std::nullopt);
    const qint64 presi = oddfiles::bytesRead() - letti;
    // At most the bound, the byte that tells a file past it and a few hundred bytes of /proc.
    QVERIFY2(presi < 65 * 1024, qPrintable(QString::number(presi)));
    QVERIFY2(oddfiles::peakMegabytes() - prima < 8,
             qPrintable(QString::number(oddfiles::peakMegabytes())));
}

void TestFileTesto::theExerciseGoesOnAfterARefusal()
{
    QFETCH(QString, kind);
    const QString strano = faiFile(kind);
    QVERIFY(!strano.isEmpty());
    const QString buono = m_temp->filePath(QStringLiteral("buono.txt"));
    testfiles::writeFile(buono, kTesto);

    ImpostazioniEsercizio impostazioni;
    ScriptedRandom random({0.1f});
    ServiziEsercizio servizi;
    servizi.random = &random;
    int fallimenti = 0;
    servizi.preparazioneFallita = [&] { ++fallimenti; };
    Esercizio esercizio(impostazioni, servizi);
    esercizio.setModoInput(ModoInput::Pulsanti);
    esercizio.setCurrentFile(buono);
    QVERIFY(esercizio.PreparaLacunetto(true));

    esercizio.setCurrentFile(strano);
    QVERIFY(!esercizio.PreparaLacunetto(true));
    QCOMPARE(fallimenti, 1);
    QCOMPARE(esercizio.vista().titolo, QString());
    QCOMPARE(esercizio.vista().testo, QString());
    QCOMPARE(esercizio.HoleCount(), 0);

    esercizio.setCurrentFile(buono);
    QVERIFY(esercizio.PreparaLacunetto(true));
    QCOMPARE(esercizio.vista().titolo, QStringLiteral("Il cane"));
    QCOMPARE(esercizio.HoleCount(), 1);
}

QTEST_GUILESS_MAIN(TestFileTesto)
#include "tst_filetesto.moc"
