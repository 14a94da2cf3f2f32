#include "singleinstance.h"

#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondCopyIsRefused()
    {
        QTemporaryDir dir;
        SingleInstance first(QStringLiteral("trivanti"), dir.path());
        QVERIFY(first.tryLock());
        QVERIFY(first.tryLock());
        // Another process's lock: a QLockFile of another object on the same file.
        SingleInstance second(QStringLiteral("trivanti"), dir.path());
        QVERIFY(!second.tryLock());
        // Another program has a lock of its own.
        SingleInstance other(QStringLiteral("pomarelle"), dir.path());
        QVERIFY(other.tryLock());
    }

    void lockHeldElsewhereRefusesThenFrees()
    {
        QTemporaryDir dir;
        SingleInstance copy(QStringLiteral("lacunetto"), dir.path());
        {
            QLockFile running(copy.lockPath());
            QVERIFY(running.tryLock(0));
            QVERIFY(!copy.tryLock());
        }
        QVERIFY(copy.tryLock());
    }

    void runtimeFolderByDefault()
    {
        SingleInstance copy(QStringLiteral("vascorel2"));
        QVERIFY(copy.lockPath().endsWith(QStringLiteral("/vascorel2.lock")));
        // A name that is not a plain file name never leaves the folder.
        SingleInstance odd(QStringLiteral("../x"));
        QVERIFY(!odd.lockPath().contains(QStringLiteral("..")));
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
