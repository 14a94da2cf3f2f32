#include "textcodec.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestTextCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyByteRoundTrips();
    void knownCharacters();
    void unknownCharacterBecomesQuestionMark();
    void splitsEveryLineEnd_data();
    void splitsEveryLineEnd();
    void writesCrLfAndReadsBack();
    void missingFileGivesNothing();
};

void TestTextCodec::everyByteRoundTrips()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    QCOMPARE(textcodec::toWindows1252(textcodec::fromWindows1252(all)), all);
}

void TestTextCodec::knownCharacters()
{
    QCOMPARE(textcodec::fromWindows1252("men\xF9 \x80"), QString::fromUtf16(u"menù €"));
    QCOMPARE(textcodec::toWindows1252(QString::fromUtf16(u"perché … “sì”")),
             QByteArray("perch\xE9 \x85 \x93s\xEC\x94"));
}

void TestTextCodec::unknownCharacterBecomesQuestionMark()
{
    QCOMPARE(textcodec::toWindows1252(QString::fromUtf16(u"a\u4E2Db")), QByteArray("a?b"));
}

void TestTextCodec::splitsEveryLineEnd_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("crlf") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("lf") << "a\nb" << QStringList{"a", "b"};
    QTest::newRow("cr") << "a\rb\r" << QStringList{"a", "b"};
    QTest::newRow("blank lines kept") << "a\r\n\r\nb" << QStringList{"a", "", "b"};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestTextCodec::splitsEveryLineEnd()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(textcodec::splitLines(text), lines);
}

void TestTextCodec::writesCrLfAndReadsBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.txt");
    QVERIFY(textcodec::writeLines(path, {"così", " 3 ", ""}));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("cos\xEC\r\n 3 \r\n\r\n"));
    QCOMPARE(*textcodec::readLines(path), (QStringList{"così", " 3 ", ""}));
}

void TestTextCodec::missingFileGivesNothing()
{
    QVERIFY(!textcodec::readLines("/nonexistent/x.txt").has_value());
    QVERIFY(!textcodec::writeLines("/nonexistent/x.txt", {"a"}));
}

QTEST_GUILESS_MAIN(TestTextCodec)
#include "tst_textcodec.moc"
