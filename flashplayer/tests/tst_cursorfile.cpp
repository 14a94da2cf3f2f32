#include "flashplayer/core/cursorfile.h"

#include <QFile>
#include <QTest>

using namespace cercavox9x;

class TestCursorFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hotSpot_data();
    void hotSpot();
};

void TestCursorFile::hotSpot_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("isCursor");
    QTest::addColumn<QPoint>("expected");

    QFile shipped(QStringLiteral(CERCAVOX_DATA "/Hwarrow.cur"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray cursor = shipped.readAll();
    QByteArray icon = cursor;
    icon[2] = 1; // the same bytes typed as an icon

    QTest::newRow("our arrow, hot spot at its tip") << cursor << true << QPoint(2, 2);
    QTest::newRow("an icon is no cursor") << icon << false << QPoint();
    QTest::newRow("directory without entries")
        << cursor.left(4) + QByteArray(18, 0) << false << QPoint();
    QTest::newRow("cut short") << cursor.left(12) << false << QPoint();
    QTest::newRow("empty") << QByteArray() << false << QPoint();
}

void TestCursorFile::hotSpot()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, isCursor);
    QFETCH(QPoint, expected);
    const auto spot = cursorHotSpot(file);
    QCOMPARE(spot.has_value(), isCursor);
    if (isCursor)
        QCOMPARE(*spot, expected);
}

QTEST_GUILESS_MAIN(TestCursorFile)
#include "tst_cursorfile.moc"
