#include "realprogram.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// A program started through startProgram, run as a process: the first copy shows its first
// window and keeps running; a second copy meanwhile ends at once with status 0, showing
// nothing; once the first has gone, even killed, a new copy starts again.
class TestStartProgram : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_settings;

    void start(QProcess &p)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.insert(QStringLiteral("TRALVI_SETTINGS_ROOT"), m_settings.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TRALVI_START_PROBE), {});
        QVERIFY(p.waitForStarted());
    }
    // Waits for the first window: the program prints a line when it is shown.
    static bool shows(QProcess &p)
    {
        while (!p.canReadLine())
            if (!p.waitForReadyRead(RealProgram::kPatienceMs))
                return false;
        return p.readLine() == "shown\n";
    }
    static void stop(QProcess &p)
    {
        p.kill();
        p.waitForFinished();
    }

private Q_SLOTS:
    void secondCopyEndsShowingNothing()
    {
        QVERIFY(m_runtime.isValid() && m_settings.isValid());
        QProcess first;
        start(first);
        QVERIFY(shows(first));

        QProcess second;
        start(second);
        QVERIFY(second.waitForFinished(RealProgram::kPatienceMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(second.readAllStandardOutput(), QByteArray());
        QCOMPARE(first.state(), QProcess::Running);

        stop(first);
        QProcess third;
        start(third);
        QVERIFY(shows(third));
        stop(third);
    }
};

QTEST_GUILESS_MAIN(TestStartProgram)
#include "tst_startprogram.moc"
