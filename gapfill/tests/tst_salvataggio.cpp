#include "gapfill/tests/ambientelacunetto.h"

#include "smallfilesystem.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace lacunetto;

// Settings that cannot be saved: "Esci" says so once a run, then asks as always, and the
// program goes on with the settings it holds.
class TestSalvataggio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstFailedSaveIsReportedOnce_data()
    {
        QTest::addColumn<bool>("collegamento");
        // Mounted read-only: no one can write there, root neither.
        QTest::newRow("read-only settings folder") << false;
        QTest::newRow("settings file a link") << true;
    }

    void firstFailedSaveIsReportedOnce()
    {
        QFETCH(bool, collegamento);
        AmbienteLacunetto a;
        const QString radice = a.env.settingsRoot();
        QVERIFY(QDir().mkpath(radice));
        const QByteArray vecchio = "verdana\r\n 14\r\narial\r\n 12\r\nsuoni attivi\r\n";
        QTemporaryDir altrove;
        const QString file =
            collegamento ? altrove.filePath("lacunetto2.ini") : radice + "/lacunetto2.ini";
        testfiles::writeFile(file, vecchio);
        if (collegamento)
            QVERIFY(QFile::link(file, radice + "/lacunetto2.ini"));
        // The readme is there already, so start-up writes nothing.
        testfiles::writeFile(radice + "/leggimi.txt", "leggimi\r\n");
        std::optional<ReadOnlyMount> solaLettura;
        if (!collegamento) {
            solaLettura.emplace(radice);
            QVERIFY(solaLettura->isMounted());
        }
        QVERIFY(a.avvia());
        QCOMPARE(a.app->stato.TextFontName, QStringLiteral("verdana"));
        a.entra();
        a.voce(QStringLiteral("suonino"))->trigger();
        a.env.msgBoxAnswer = vb::vbNo;
        a.voce(QStringLiteral("mnuEsci"))->trigger();
        a.voce(QStringLiteral("mnuEsci"))->trigger();

        // The warning once, before the first question; each "Esci" asks.
        QCOMPARE(a.env.messages.size(), 3);
        const vb::MsgBoxCall avviso = a.env.messages.at(0);
        QCOMPARE(avviso.style, 48);
        QCOMPARE(avviso.title, QStringLiteral("Lacunetto"));
        // What could not be written: the link, or the read-only folder.
        QCOMPARE(
            avviso.prompt,
            QStringLiteral("Non è possibile salvare le impostazioni in %1:\r\n"
                           "%2\r\nLacunetto continua, ma le impostazioni non verranno "
                           "ricordate.")
                .arg(collegamento ? "questo file" : "questa cartella",
                     QDir::toNativeSeparators(collegamento ? radice + "/lacunetto2.ini" : radice)));
        for (int i : {1, 2})
            QCOMPARE(a.env.messages.at(i).prompt, QStringLiteral("Vuoi uscire dal programma?"));
        QCOMPARE(a.env.quitRequests, 0);
        QVERIFY(a.finestra().isLoaded());
        QCOMPARE(a.app->stato.SoundOn, false);
        solaLettura.reset();
        QCOMPARE(testfiles::readFile(file), vecchio);
    }
};

QTEST_MAIN(TestSalvataggio)
#include "tst_salvataggio.moc"
