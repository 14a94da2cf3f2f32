/*
 * Tests the printed sheet. An exercise is opened through EsercizioDiProva and driven into a state.
 * Then apriScheda, datiScheda and FaiScheda1 build the sheet text, and chiudiScheda must give back
 * exactly the view shown before. WrapText breaks text into CR LF lines of a given width,
 * larghezzaRiga turns a font size into that width, and a very long sheet is checked for being kept
 * whole. The sheet cases sit in one Caso table that casi() shares between the data slot and the
 * test slot.
 */
#include "gapfill/core/scheda.h"
#include "gapfill/tests/eserciziodiprova.h"

#include <QTest>

#include <functional>

using namespace lacunetto;

namespace {

// B is the twelve-underscore gap that an unfilled hole prints as in the expected sheets.
const QString B = QString(12, u'_');
const QString CRLF = QStringLiteral("\r\n");
// A2 makes the blank line that separates parts of a sheet.
const QString A2 = CRLF + CRLF;

// One sheet case: the exercise lines, the input mode, whether test mode is switched on, the
// actions run before printing, whether the sheet is final, and the expected text.
struct Caso
{
    const char *nome;
    QStringList righe;
    ModoInput modo;
    bool verifica;
    std::function<void(EsercizioDiProva &)> azioni;
    bool definitivo;
    QString atteso;
};

// Language lookup that returns the id in brackets, so the expected text shows which message ids
// the sheet asks for, such as [0023].
QString lingua(const QString &id)
{
    return u'[' + id + u']';
}

// Header of a test sheet: the name, a blank line, then message 0023 followed directly by the time
// given to datiScheda.
const QString kTestata = CRLF + QStringLiteral("Anna") + A2 + QStringLiteral("[0023]00:01:05");

const std::vector<Caso> &casi()
{
    // In the exercise lines, the first line is the title and a line of six # marks is where the
    // list of the words before it is printed. The listed words are joined by three blanks, a dash
    // and three blanks.
    static const std::vector<Caso> c{
        {"buttons, list at the separator",
         {"T", "#a# #b#", "######", "#c#"},
         ModoInput::Pulsanti,
         false,
         {},
         false,
         CRLF + "T" + A2 + B + " " + B + CRLF + A2 + "a   -   b" + A2 + B + CRLF},
        {"buttons, every word placed",
         {"T", "#a#"},
         ModoInput::Pulsanti,
         false,
         [](EsercizioDiProva &p) { p.esercizio.Command1_Click(0); },
         false,
         CRLF + "T" + A2 + "a" + CRLF},
        {"list at the end",
         {"T", "#a# #b#"},
         ModoInput::ConLista,
         false,
         [](EsercizioDiProva &p) { p.scrivi("a"); },
         false,
         CRLF + "T" + A2 + "a " + B + CRLF + A2 + "b"},
        {"list at the separator",
         {"T", "#a#", "######", "#b#"},
         ModoInput::ConLista,
         false,
         {},
         false,
         CRLF + "T" + A2 + B + CRLF + A2 + "a   -   b" + A2 + B + CRLF},
        {"full text, no list",
         {"T", "#a# x"},
         ModoInput::ConLista,
         false,
         [](EsercizioDiProva &p) {
             // With the full text shown and the exercise prepared again, the sheet prints the
             // whole text and no list.
             p.esercizio.setFullTextShown(true);
             p.esercizio.PreparaLacunetto(false);
         },
         false,
         CRLF + "T" + A2 + "a x" + CRLF},
        {"test, before printing",
         {"T", "#a# #b#"},
         ModoInput::Pulsanti,
         true,
         {},
         false,
         kTestata + A2 + "T" + A2 + B + " " + B + CRLF + A2 + "a   -   b"},
        // Wrong answers before the list's place and at it: the list goes before the mark
        // of the first answer after it.
        {"test, final, marks on both sides",
         {"T", "#a# #b#", "######", "#c#"},
         ModoInput::ConLista,
         true,
         [](EsercizioDiProva &p) {
             // b and a go into the holes of a and b, and x into the hole of c. In the final sheet
             // each wrong answer is marked with ****. The header numbers are 0 and 3 here, against
             // 2 and 2 in the case where both answers are right.
             p.scrivi("b");
             p.scrivi("a");
             p.scrivi("x");
         },
         true,
         kTestata + "[0024] 0[0025] 3" + A2 + "T" + A2 + "****b ****a" + CRLF + A2 + "c" + A2 +
             "****x" + CRLF},
        {"test, not final, same answers",
         {"T", "#a# #b#", "######", "#c#"},
         ModoInput::ConLista,
         true,
         [](EsercizioDiProva &p) {
             // The same answers on a sheet that is not final print as written, with no **** marks
             // and no header counts.
             p.scrivi("b");
             p.scrivi("a");
             p.scrivi("x");
         },
         false,
         kTestata + A2 + "T" + A2 + "b a" + CRLF + A2 + "c" + A2 + "x" + CRLF},
        {"test, final, no wrong answer",
         {"T", "#a# #b#"},
         ModoInput::SenzaLista,
         true,
         [](EsercizioDiProva &p) {
             p.scrivi("a");
             p.scrivi("b");
         },
         true,
         kTestata + "[0024] 2[0025] 2" + A2 + "T" + A2 + "a b" + CRLF},
    };
    return c;
}

} // namespace

class SchedaTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fogli_data()
    {
        QTest::addColumn<int>("caso");
        // Each row is named after its case and carries only the index into casi().
        for (int i = 0; i < int(casi().size()); ++i)
            QTest::newRow(casi().at(i).nome) << i;
    }
    void fogli()
    {
        QFETCH(int, caso);
        const Caso &c = casi().at(caso);
        EsercizioDiProva p;
        // The exercise must open, or nothing that follows can be compared.
        QVERIFY(p.apri(EsercizioDiProva::righe(c.righe), c.modo));
        if (c.verifica)
            p.esercizio.impostaVerifica(true);
        if (c.azioni)
            c.azioni(p);
        // The view is taken before the sheet is opened, so that closing the sheet can be compared
        // with it.
        const QString prima = p.esercizio.vista().testo;
        apriScheda(p.esercizio);
        QCOMPARE(FaiScheda1(datiScheda(p.esercizio, QStringLiteral("Anna"),
                                       QStringLiteral("00:01:05"), &lingua),
                            c.definitivo),
                 c.atteso);
        // Closing gives the exercise back as it was shown, list and mark included.
        chiudiScheda(p.esercizio);
        QCOMPARE(p.esercizio.vista().testo, prima);
    }

    void aCapo_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<QString>("atteso");
        // Even empty or blank-only text ends with one CR LF.
        QTest::newRow("empty") << "" << 78 << CRLF;
        QTest::newRow("blanks only") << "   " << 78 << CRLF;
        // A single word with no blank is printed whole, however long it is.
        QTest::newRow("no blank, however long")
            << QString(200, u'x') << 78 << QString(200, u'x') + CRLF;
        QTest::newRow("runs of blanks stay") << "  a  b  " << 78 << "a  b" + CRLF;
        // 75 x's and " ab" make 78 characters. The blank after ab stays on that line, which then
        // holds 79, and cd moves down.
        QTest::newRow("78 and a blank") << QString(75, u'x') + " ab cd" << 78
                                        << QString(75, u'x') + " ab " + CRLF + "cd" + CRLF;
        // At width 10, ab is written out first. The 25-letter word is then cut into pieces of 11,
        // 11 and 3, and z follows the last piece.
        QTest::newRow("long word cut after the waiting words")
            << "ab " + QString(25, u'y') + " z" << 10
            << "ab " + CRLF + QString(11, u'y') + CRLF + QString(11, u'y') + CRLF + "yyy z" + CRLF;
        // A CR LF already in the text starts a new line and is kept as it is.
        QTest::newRow("CR LF inside") << "uno\r\ndue tre" << 78 << "uno\r\ndue tre" + CRLF;
        // 25 groups of "ab " plus abc make exactly 78 characters before the CR LF, so that line is
        // not broken.
        QTest::newRow("a line of 78 before CR LF stays whole")
            << QString("ab ").repeated(25) + "abc\r\ndue" << 78
            << QString("ab ").repeated(25) + "abc\r\ndue" + CRLF;
        // Ten z's fit width 10 exactly, so the word goes whole onto a line of its own.
        QTest::newRow("last word too long for the line")
            << "abc " + QString(10, u'z') << 10 << "abc " + CRLF + QString(10, u'z') + CRLF;
        // A width of 0 or less is treated as 1, so each word gets its own line.
        QTest::newRow("width 0 counts as 1") << "a b" << 0 << "a " + CRLF + "b" + CRLF;
        QTest::newRow("width below 0 counts as 1") << "a b" << -1 << "a " + CRLF + "b" + CRLF;
    }
    void aCapo()
    {
        QFETCH(QString, testo);
        QFETCH(int, larghezza);
        QFETCH(QString, atteso);
        QCOMPARE(WrapText(testo, larghezza), atteso);
    }

    // Every printed line of a long text holds at most the width and a closing blank.
    void aCapoTieneLaLarghezza()
    {
        QString testo;
        // 2000 words with a CR LF after every fortieth give long paragraphs to wrap.
        for (int i = 0; i < 2000; ++i)
            testo += QStringLiteral("parola%1 ").arg(i % 97) + (i % 40 == 39 ? CRLF : QString());
        const QStringList righe = WrapText(testo, 78).split(CRLF);
        for (const QString &r : righe)
            QVERIFY2(r.size() <= 79, qPrintable(r));
        // Once line breaks and blanks are stripped from both texts, they must match, so wrapping
        // neither loses nor adds any other character.
        QCOMPARE(QString(WrapText(testo, 78)).remove(CRLF).remove(u' '),
                 QString(testo.trimmed()).remove(CRLF).remove(u' '));
    }

    void larghezze_data()
    {
        QTest::addColumn<int>("dimensione");
        QTest::addColumn<int>("larghezza");
        // Size 12 gives width 78. Size 0 is taken as 12, and size 500 gives -1, which WrapText
        // treats as 1.
        QTest::newRow("12") << 12 << 78;
        QTest::newRow("10") << 10 << 94;
        QTest::newRow("14") << 14 << 66;
        QTest::newRow("8") << 8 << 118;
        QTest::newRow("0 as 12") << 0 << 78;
        QTest::newRow("500") << 500 << -1;
    }
    void larghezze()
    {
        QFETCH(int, dimensione);
        QFETCH(int, larghezza);
        QCOMPARE(larghezzaRiga(dimensione), larghezza);
    }

    // A sheet longer than a text box's usual limit is kept whole.
    void foglioLungo()
    {
        DatiScheda d;
        d.titolo = QStringLiteral("T");
        d.corpo = QString(70000, u'x');
        // The 7 extra characters match the opening CR LF, the title T and the blank line after it,
        // so the 70000-character body is kept in full.
        QCOMPARE(FaiScheda1(d, false).size(), 70000 + 7);
    }
};

QTEST_MAIN(SchedaTest)
#include "tst_scheda.moc"
