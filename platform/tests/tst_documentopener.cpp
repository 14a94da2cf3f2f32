/*
 * Checks that openDocument passes a path to the installed opener hook only when it names an
 * existing file, and that after installFontSubstitutions each listed font family resolves to its
 * given replacement. The hook only records paths, so nothing is really opened; it is cleared at
 * the end because it captures a local list by reference.
 */
#include "documentopener.h"
#include "fonts.h"

#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>

class TestDocumentOpener : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensOnlyExistingFiles()
    {
        QStringList opened;
        setDocumentOpenerHook([&](const QString &path) { opened << path; });
        QTemporaryDir dir;
        // A name with a space, created empty: an existing zero-byte file must still reach the
        // hook.
        QFile doc(dir.filePath(QStringLiteral("trivanti manuale.pdf")));
        QVERIFY(doc.open(QIODevice::WriteOnly));
        doc.close();
        openDocument(doc.fileName());
        openDocument(dir.filePath(QStringLiteral("missing.pdf")));
        openDocument(dir.path()); // a folder is no document
        openDocument(QString());
        QCOMPARE(opened, QStringList({doc.fileName()}));
        setDocumentOpenerHook(nullptr);
    }

    void windowsFontsFindTheirStandIns_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("standIn");
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("Courier New") << "Courier New"
                                     << "Liberation Mono";
        QTest::newRow("Comic Sans MS") << "Comic Sans MS"
                                       << "Comic Neue";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "DejaVu Sans";
        QTest::newRow("Verdana") << "Verdana"
                                 << "DejaVu Sans";
    }

    void windowsFontsFindTheirStandIns()
    {
        QFETCH(QString, family);
        QFETCH(QString, standIn);
        installFontSubstitutions();
        // QFontInfo reports the family actually matched, not the one asked for.
        QCOMPARE(QFontInfo(QFont(family, 14)).family(), standIn);
    }
};

QTEST_MAIN(TestDocumentOpener)
#include "tst_documentopener.moc"
