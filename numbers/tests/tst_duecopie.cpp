#include "realprogram.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Two real copies of the program: the second ends at once and shows nothing.
class TestDueCopie : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondCopyEndsSilently();
};

void TestDueCopie::secondCopyEndsSilently()
{
    QTemporaryDir cartella;
    QVERIFY(QDir(cartella.path()).mkpath("runtime"));
    QFile::setPermissions(cartella.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("XDG_RUNTIME_DIR", cartella.filePath("runtime"));
    ambiente.insert("TRALVI_SETTINGS_ROOT", cartella.filePath("impostazioni"));
    ambiente.insert("QT_QPA_PLATFORM", "offscreen");
    const QString programma = QStringLiteral(TRALVI_PROGRAM_FOLDER) + "/Pomarelle";

    QProcess prima;
    prima.setProcessEnvironment(ambiente);
    prima.start(programma);
    QVERIFY(prima.waitForStarted());
    // The first copy holds its lock once it is up.
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(cartella.filePath("runtime")).isEmpty(),
                             RealProgram::kPatienceMs);

    QProcess seconda;
    seconda.setProcessEnvironment(ambiente);
    seconda.start(programma);
    QVERIFY(seconda.waitForFinished(RealProgram::kPatienceMs));
    QCOMPARE(seconda.exitStatus(), QProcess::NormalExit);
    QCOMPARE(seconda.exitCode(), 0);
    QCOMPARE(seconda.readAllStandardOutput(), QByteArray());
    // The first is untouched and still running.
    QCOMPARE(prima.state(), QProcess::Running);
    prima.kill();
    prima.waitForFinished();
}

QTEST_GUILESS_MAIN(TestDueCopie)
#include "tst_duecopie.moc"
