/*
 * Checks the cursor-file reader on bytes held in memory. cursorHotSpot must give the hot spot of
 * the shipped arrow and nothing for bytes that are no cursor. readCursorFile must give a picture
 * no larger than a pointer, with its hot spot moved along. Each test takes its bytes from a data
 * table and compares whether a result came back and, only when one did, its values. Rows built by
 * oddfiles::largePicture give large or damaged pictures without any file on disk.
 */
#include "flashplayer/core/cursorfile.h"
#include "oddfiles.h"

#include <QFile>
#include <QTest>

using namespace cercavox9x;

class TestCursorFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hotSpot_data();
    void hotSpot();
    void pictureFitForAPointer_data();
    void pictureFitForAPointer();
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
    // In the ICO/CUR header the word at offset 2 is the type, 1 for an icon and 2 for a cursor, so
    // this row differs from the arrow in that byte alone.
    icon[2] = 1; // the same bytes typed as an icon

    QTest::newRow("our arrow, hot spot at its tip") << cursor << true << QPoint(2, 2);
    QTest::newRow("an icon is no cursor") << icon << false << QPoint();
    // Keeps the reserved word and the type and pads to 22 bytes with zeros, so the entry count at
    // offset 4 reads 0 although a whole entry's room follows.
    QTest::newRow("directory without entries")
        << cursor.left(4) + QByteArray(18, 0) << false << QPoint();
    // Twelve bytes end inside the first directory entry, which starts after the 6-byte header and
    // runs for 16 bytes.
    QTest::newRow("cut short") << cursor.left(12) << false << QPoint();
    QTest::newRow("empty") << QByteArray() << false << QPoint();
}

void TestCursorFile::hotSpot()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, isCursor);
    QFETCH(QPoint, expected);
    const auto spot = cursorHotSpot(file);
    // Presence is compared for every row, the value only where one is expected: dereferencing an
    // empty optional is undefined.
    QCOMPARE(spot.has_value(), isCursor);
    if (isCursor)
        QCOMPARE(*spot, expected);
}

// The cursor's picture is read as every picture of the programs (at most 2048 x 2048 pixels) and
// made no larger than a pointer can be (256 x 256), its hot spot with it.
void TestCursorFile::pictureFitForAPointer_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("size"); // empty: no cursor
    QTest::addColumn<QPoint>("hotSpot");

    QFile shipped(QStringLiteral(CERCAVOX_DATA "/Hwarrow.cur"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QTest::newRow("our arrow") << shipped.readAll() << QSize(32, 32) << QPoint(2, 2);
    QTest::newRow("as large as a pointer")
        << oddfiles::largePicture(QSize(256, 256), QPoint(200, 10)) << QSize(256, 256)
        << QPoint(200, 10);
    // 512 x 384 is halved so its longer side fits 256, giving 256 x 192; the hot spot halves with
    // it, (100, 300) to (50, 150).
    QTest::newRow("larger, scaled down")
        << oddfiles::largePicture(QSize(512, 384), QPoint(100, 300)) << QSize(256, 192)
        << QPoint(50, 150);
    // Scaled by an eighth, 2048 becomes 256 and the hot spot (2, 2) becomes a quarter pixel, which
    // lands on (0, 0).
    QTest::newRow("at the picture's bound")
        << oddfiles::largePicture(QSize(2048, 2048), QPoint(2, 2)) << QSize(256, 256)
        << QPoint(0, 0);
    // Past 2048 the picture is refused outright rather than scaled down.
    QTest::newRow("past the picture's bound")
        << oddfiles::largePicture(QSize(2100, 2100), QPoint(2, 2)) << QSize() << QPoint();
    QTest::newRow("a picture that is no cursor")
        << oddfiles::largePicture(QSize(32, 32)) << QSize() << QPoint();
    QByteArray damaged = oddfiles::largePicture(QSize(32, 32), QPoint(2, 2));
    // Forty bytes keep the headers' start but lose the picture data.
    damaged.truncate(40);
    QTest::newRow("a cursor cut short") << damaged << QSize() << QPoint();
}

void TestCursorFile::pictureFitForAPointer()
{
    QFETCH(QByteArray, file);
    QFETCH(QSize, size);
    QFETCH(QPoint, hotSpot);
    const std::optional<PointerPicture> cursor = readCursorFile(file);
    // An empty expected size marks the rows where no cursor may come back.
    QCOMPARE(cursor.has_value(), !size.isEmpty());
    if (cursor) {
        QCOMPARE(cursor->picture.size(), size);
        QCOMPARE(cursor->hotSpot, hotSpot);
    }
}

QTEST_GUILESS_MAIN(TestCursorFile)
#include "tst_cursorfile.moc"
