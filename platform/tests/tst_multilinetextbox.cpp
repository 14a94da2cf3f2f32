/*
 * Checks MultiLineTextBox, whose text and selection are measured as if each line break were CR LF,
 * while its QTextDocument holds one character per break. setText turns a lone CR or LF into CR LF.
 * toWidget and fromWidget convert positions between the two counts and clamp outside values to the
 * ends. selStart, selLength, selText and setSelText all work in the CR LF count, and setSelText
 * changes only the selected span. The last test builds a form from the design table and checks
 * that the multiLine flag decides whether a text box is this class.
 */
#include "forms/controls.h"
#include "forms/designtable.h"
#include "forms/formwidget.h"
#include "forms/multilinetextbox.h"

#include <QScrollBar>
#include <QTest>

// The multi-line text box: text and selection counted with CR LF as two characters.
class TestMultiLineTextBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textRoundTrip_data();
    void textRoundTrip();
    void positionsMap_data();
    void positionsMap();
    void selectionCountsTwoPerBreak();
    void replacingTheSelectionChangesOnlyThatPart();
    void builtFromTheDesignTable();
};

namespace {

// Three lines; the second is empty.
const QString kTre = QStringLiteral("Il gatto\r\n\r\nbeve il latte.\r\n");

} // namespace

void TestMultiLineTextBox::textRoundTrip_data()
{
    QTest::addColumn<QString>("dato");
    QTest::addColumn<QString>("letto");
    QTest::addColumn<int>("lunghezza");
    QTest::newRow("empty") << ""
                           << "" << 0;
    QTest::newRow("one line") << "ciao"
                              << "ciao" << 4;
    QTest::newRow("lines with an empty one") << kTre << kTre << int(kTre.size());
    QTest::newRow("lone LF and CR read back as CR LF") << "a\nb\rc"
                                                       << "a\r\nb\r\nc" << 7;
    QTest::newRow("no-break blank and accents stay")
        << QString("perch\u00e9\u00a0s\u00ec") << QString("perch\u00e9\u00a0s\u00ec") << 9;
}

void TestMultiLineTextBox::textRoundTrip()
{
    QFETCH(QString, dato);
    QFETCH(QString, letto);
    QFETCH(int, lunghezza);
    MultiLineTextBox box;
    box.setText(dato);
    QCOMPARE(box.text(), letto);
    QCOMPARE(box.length(), lunghezza);
}

void TestMultiLineTextBox::positionsMap_data()
{
    // kTre: "Il gatto" 0-7, CR 8, LF 9, CR 10, LF 11, "beve il latte." 12-25, CR 26, LF 27.
    QTest::addColumn<int>("originale");
    QTest::addColumn<int>("widget");
    QTest::addColumn<int>("ritorno");
    QTest::newRow("start") << 0 << 0 << 0;
    QTest::newRow("end of the first line (its CR)") << 8 << 8 << 8;
    // A position between a CR and its LF maps onto the break, so fromWidget gives back the CR's 8,
    // not 9.
    QTest::newRow("the first LF counts as its CR") << 9 << 8 << 8;
    // Each earlier break counts one less in the widget: 10 becomes 9, 12 becomes 10 and 17 becomes
    // 15.
    QTest::newRow("the empty line") << 10 << 9 << 10;
    QTest::newRow("start of the third line") << 12 << 10 << 12;
    QTest::newRow("inside the third line") << 17 << 15 << 17;
    // 28 is kTre.size(). The widget's end is 25, because each of the 3 breaks counts one there: 28
    // - 3.
    QTest::newRow("after the last break") << 28 << 25 << 28;
    QTest::newRow("past the end is the end") << 99 << 25 << 28;
    QTest::newRow("below zero is the start") << -3 << 0 << 0;
}

void TestMultiLineTextBox::positionsMap()
{
    QFETCH(int, originale);
    QFETCH(int, widget);
    QFETCH(int, ritorno);
    MultiLineTextBox box;
    box.setText(kTre);
    QCOMPARE(box.toWidget(originale), widget);
    QCOMPARE(box.fromWidget(widget), ritorno);
}

void TestMultiLineTextBox::selectionCountsTwoPerBreak()
{
    MultiLineTextBox box;
    box.setText(kTre);
    box.setSelStart(12);
    box.setSelLength(4);
    QCOMPARE(box.selStart(), 12);
    QCOMPARE(box.selLength(), 4);
    QCOMPARE(box.selText(), QString("beve"));
    // Across two breaks: "gatto" CR LF CR LF "beve".
    box.setSelStart(3);
    box.setSelLength(13);
    QCOMPARE(box.selText(), QString("gatto\r\n\r\nbeve"));
    QCOMPARE(box.selLength(), 13);
    // The widget counts each break once: 5 + 2 + 4 = 11.
    QCOMPARE(box.textCursor().selectedText().size(), 11);
    // Clamped at the end.
    box.setSelStart(20);
    box.setSelLength(100);
    QCOMPARE(box.selText(), QString("latte.\r\n"));
    // Start 20 is the l of latte. The length of 100 is clamped to the 8 characters left: "latte."
    // and its CR LF.
    QCOMPARE(box.selLength(), 8);
}

void TestMultiLineTextBox::replacingTheSelectionChangesOnlyThatPart()
{
    MultiLineTextBox box;
    box.setText(kTre);
    int cambi = 0;
    // Sums the removed and added characters over every change the document reports.
    connect(box.document(), &QTextDocument::contentsChange, this,
            [&](int, int removed, int added) { cambi += removed + added; });
    box.setSelStart(20);
    box.setSelLength(5);
    box.setSelText(QStringLiteral("succo"));
    QCOMPARE(box.text(), QString("Il gatto\r\n\r\nbeve il succo.\r\n"));
    // 5 removed plus 5 added, so the rest of the document is not rewritten.
    QCOMPARE(cambi, 10);
    // Inserting lines counts them too.
    box.setSelStart(0);
    box.setSelText(QStringLiteral("Titolo\r\n"));
    QCOMPARE(box.text(), QString("Titolo\r\nIl gatto\r\n\r\nbeve il succo.\r\n"));
    // The caret ends after the inserted text: 6 letters plus CR LF counted as two.
    QCOMPARE(box.selStart(), 8);
}

void TestMultiLineTextBox::builtFromTheDesignTable()
{
    FormWidget w(QStringLiteral("FormLacunetto"));
    w.resize(600, 400);
    design::buildControls(&w, {{.kind = design::Kind::TextBox,
                                .name = "Text1",
                                .left = 120,
                                .top = 720,
                                .width = 5895,
                                .height = 2000,
                                .caption = "uno\r\ndue",
                                .multiLine = true},
                               {.kind = design::Kind::TextBox, .name = "Inserisci"}});
    auto *box = qobject_cast<MultiLineTextBox *>(w.control(QStringLiteral("Text1")));
    QVERIFY(box);
    QCOMPARE(box->text(), QString("uno\r\ndue"));
    // Without multiLine, the control built for a text box is not this class.
    QVERIFY(!qobject_cast<MultiLineTextBox *>(w.control(QStringLiteral("Inserisci"))));
    w.show();
    // The bar is visible once shown, with just two lines of text.
    QVERIFY(box->verticalScrollBar()->isVisible());
    vbctl::setBackColor(box, 0xFFFFFF);
    // The back colour must reach a pixel near the bottom-left corner of the viewport too.
    QCOMPARE(box->viewport()->grab().toImage().pixelColor(2, box->viewport()->height() - 2),
             QColor(Qt::white));
}

QTEST_MAIN(TestMultiLineTextBox)
#include "tst_multilinetextbox.moc"
