/*
 * Tests Navigate. It finds a document in a folder whatever the case of its name, and passes the
 * real path to the document opener. A missing file, a folder or an empty path opens nothing and
 * shows no box. An opener hook and a message-box responder replace the real opener and real boxes
 * for the whole run, and cleanupTestCase removes both.
 */
#include "messagebox.h"
#include "navigate.h"

#include "documentopener.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

class TestNavigate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void opensTheDocument();
    void missingDocumentDoesNothing();

private:
    QTemporaryDir m_dir;
    QStringList m_opened;
    int m_boxes = 0;
};

void TestNavigate::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile f(m_dir.filePath("trivanti.pdf"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4\n");
    setDocumentOpenerHook([this](const QString &path) { m_opened.append(path); });
    vb::setMsgBoxResponder([this](const vb::MsgBoxCall &) {
        ++m_boxes;
        return int(vb::vbOK);
    });
}

void TestNavigate::cleanupTestCase()
{
    setDocumentOpenerHook(nullptr);
    vb::setMsgBoxResponder(nullptr);
}

void TestNavigate::init()
{
    m_opened.clear();
    m_boxes = 0;
}

void TestNavigate::opensTheDocument()
{
    QWidget window;
    // The requested name differs from the file only in case; the hook receives the name as it is
    // stored on disk.
    Navigate(&window, m_dir.filePath("Trivanti.PDF"));
    QCOMPARE(m_opened, QStringList{m_dir.filePath("trivanti.pdf")});
}

void TestNavigate::missingDocumentDoesNothing()
{
    QWidget window;
    Navigate(&window, m_dir.filePath("documento.pdf"));
    Navigate(&window, m_dir.path());
    Navigate(&window, QString());
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(m_boxes, 0);
}

QTEST_MAIN(TestNavigate)
#include "tst_navigate.moc"
