/*
 * Checks Esercizio through EsercizioDiProva. A test builds file bytes with testo or conBuchi and
 * opens them with apri in an input mode. It then acts by typing with scrivi, pressing keys,
 * clicking buttons, changing modes and running preparations. It compares the VistaEsercizio from
 * vista() with the exercise's counts, hole positions and answers, plus the sounds, messages,
 * failures and scripted draws the harness records. Hole and wrong positions compared here are
 * 1-based into the shown text, while selezioneInizio is 0-based.
 */
#include "gapfill/tests/eserciziodiprova.h"

#include <QTest>

using namespace lacunetto;

namespace {

// A hole that is not current: 12 underscores. M marks the current hole in the same 12 characters,
// so later positions do not change when the current hole moves.
const QString B = QString(12, u'_');
const QString M = u'>' + QString(10, u'_') + u'<';
const QString CRLF = QStringLiteral("\r\n");
// Key codes as InserisciKeyPress receives them: Enter is 13, and Ctrl with a letter is that
// letter's place in the alphabet (A 1, D 4, F 6, S 19).
constexpr int kInvio = 13, kCtrlA = 1, kCtrlS = 19, kCtrlD = 4, kCtrlF = 6;

// Turns a list of lines into file bytes through EsercizioDiProva::righe; the first entry is the
// title, or a #PAR= line when a test wants one.
QByteArray testo(const QStringList &righe)
{
    return EsercizioDiProva::righe(righe);
}

// "Titolo" and one body line with n holes "#p0# #p1# ...".
QByteArray conBuchi(int n, const QString &separatoreDopo = {}, int dopo = -1)
{
    // Each mark is a separate entry of the line list, and separatoreDopo is added right after mark
    // number dopo; the default dopo of -1 matches no i, so then no separator is added.
    QStringList righe{QStringLiteral("Titolo")};
    for (int i = 0; i < n; ++i) {
        righe.append(QStringLiteral("#p%1#").arg(i));
        if (i == dopo)
            righe.append(separatoreDopo);
    }
    return testo(righe);
}

// Captions of the visible word buttons only, in button order, so a hidden button's caption never
// counts.
QStringList captions(const VistaEsercizio &v)
{
    QStringList c;
    for (const BottoneParola &b : v.bottoni)
        if (b.visible)
            c.append(b.caption);
    return c;
}

} // namespace

// Each test builds its own EsercizioDiProva, so no state passes from one test to the next.
class EsercizioTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // --- Preparing ----------------------------------------------------------------------
    void preparation_data()
    {
        // righe feeds testo; mostrato is the whole shown body; posizioni and parole give each
        // hole's 1-based position in that body and its word, in text order.
        QTest::addColumn<QStringList>("righe");
        QTest::addColumn<QString>("mostrato");
        QTest::addColumn<QList<int>>("posizioni");
        QTest::addColumn<QStringList>("parole");
        // "Il " takes 3 characters, so the hole starts at 4.
        QTest::newRow("a hole at position 4")
            << QStringList{"Titolo", "Il #cane# abbaia"} << "Il " + M + " abbaia" + CRLF
            << QList<int>{4} << QStringList{"cane"};
        // The first shown line is 3 + 12 + 7 + 2 = 24 characters, so "e il " puts the second hole
        // at 24 + 5 + 1 = 30; only the first hole carries the marker M.
        QTest::newRow("the second line counts CR LF as two")
            << QStringList{"T", "Il #cane# abbaia", "e il #gatto#"}
            << "Il " + M + " abbaia" + CRLF + "e il " + B + CRLF << QList<int>{4, 30}
            << QStringList{"cane", "gatto"};
        QTest::newRow("two marks side by side")
            << QStringList{"T", "a##b"} << "a" + M + "b" + CRLF << QList<int>{2} << QStringList{""};
        QTest::newRow("at word keeps its at")
            << QStringList{"T", "#@Roma#"} << M + CRLF << QList<int>{1} << QStringList{"@Roma"};
        QTest::newRow("two words and blanks") << QStringList{"T", "#New York# !"} << M + " !" + CRLF
                                              << QList<int>{1} << QStringList{"New York"};
        // "a b c" plus CR LF is 7 characters, so after "d " the only hole is at 7 + 2 + 1 = 10,
        // and the open mark's # is dropped.
        QTest::newRow("a mark left open is plain text, nothing carried on")
            << QStringList{"T", "a #b c", "d #e#"} << "a b c" + CRLF + "d " + M + CRLF
            << QList<int>{10} << QStringList{"e"};
        // Six marks close three empty holes at 1, 13 and 25, 12 apart; the seventh opens a mark
        // that is never closed and shows nothing.
        QTest::newRow("seven marks are three empty holes and an open mark")
            << QStringList{"T", "#######"} << M + B + B + CRLF << QList<int>{1, 13, 25}
            << QStringList{"", "", ""};
        // A line of six # with blanks around it is still a separator; the first shown line is 2 +
        // 12 + 2 = 16 characters, so the second hole is at 16 + 2 + 1 = 19.
        QTest::newRow("separator lines are not shown")
            << QStringList{"T", "a #b#", "  ######  ", "c #d#", "######"}
            << "a " + M + CRLF + "c " + B + CRLF << QList<int>{3, 19} << QStringList{"b", "d"};
        // A title alone gives an empty body and no holes.
        QTest::newRow("no body") << QStringList{"Solo titolo"} << QString() << QList<int>{}
                                 << QStringList{};
        // Empty lines still show as CR LF, so the hole follows two characters and is at 3.
        QTest::newRow("empty body lines")
            << QStringList{"T", "", "#a#", ""} << CRLF + M + CRLF + CRLF << QList<int>{3}
            << QStringList{"a"};
    }
    void preparation()
    {
        QFETCH(QStringList, righe);
        QFETCH(QList<int>, posizioni);
        QFETCH(QStringList, parole);
        EsercizioDiProva p;
        QVERIFY(p.apri(testo(righe), ModoInput::SenzaLista));
        const Esercizio &e = p.esercizio;
        QCOMPARE(p.vista().titolo, righe.first());
        QTEST(p.vista().testo, "mostrato");
        QCOMPARE(e.HoleCount(), posizioni.size());
        for (int i = 0; i < posizioni.size(); ++i) {
            QCOMPARE(e.HolePos(i), posizioni.at(i));
            QCOMPARE(e.HoleWord(i), parole.at(i));
        }
        // Asking for the position one past the last hole reads 0.
        QCOMPARE(e.HolePos(posizioni.size()), 0);
        // With SenzaLista no word list is added, so the base text is exactly what is shown.
        QCOMPARE(e.BaseTextLength(), p.vista().testo.size());
        QCOMPARE(e.FilledCount(), 0);
        QCOMPARE(e.CurrentHole(), 0);
    }

    void crLfLfAndCrReadAlike()
    {
        // CR LF, LF alone and CR alone all end a line the same way, and a last line with no ending
        // still gets CR LF in the shown text.
        for (const char *fine : {"\r\n", "\n", "\r"}) {
            EsercizioDiProva p;
            QVERIFY(
                p.apri(QByteArray("T") + fine + "Il #cane#" + fine + "x", ModoInput::SenzaLista));
            QCOMPARE(p.vista().testo, "Il " + M + CRLF + "x" + CRLF);
        }
    }

    void parameterLine_data()
    {
        QTest::addColumn<QStringList>("righe");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QStringList>("parametri");
        // The first line is a parameter line when it starts with #PAR= in any case; its rest, even
        // empty, becomes the single parameter, and the title moves to the next line.
        QTest::newRow("capitals") << QStringList{"#PAR=livello 2", "Titolo", "x"} << "Titolo"
                                  << QStringList{"livello 2"};
        QTest::newRow("small letters")
            << QStringList{"#pAr=", "Titolo", "x"} << "Titolo" << QStringList{""};
        // The same text as a second line is not a parameter line, and no parameters are read.
        QTest::newRow("no parameter line")
            << QStringList{"Titolo", "#PAR=x"} << "Titolo" << QStringList{};
    }
    void parameterLine()
    {
        QFETCH(QStringList, righe);
        EsercizioDiProva p;
        QVERIFY(p.apri(testo(righe)));
        QTEST(p.vista().titolo, "titolo");
        QTEST(p.parametri, "parametri");
    }

    void breaks_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QStringList>("righe");
        QTest::addColumn<int>("buttonHoleLimit");
        QTest::addColumn<int>("buttonBreak");
        QTest::addColumn<int>("listBreak");
        QTest::addColumn<int>("holesOffered");
        // Shown, the first line "a " + B + CR LF is 16 characters and separator lines are not
        // shown, so a break after the first line is at 17.
        const QStringList dueSeparatori{"T", "a #b#", "######", "c #d#", "######", "e #f#"};
        // In buttons mode only the first separator counts: one hole before it gives a limit of 1
        // and one hole offered, and -1 stands for no break.
        QTest::newRow("buttons, first separator only")
            << int(ModoInput::Pulsanti) << dueSeparatori << 1 << 17 << -1 << 1;
        // In list mode the list break falls at the first separator as well, while all three holes
        // are offered.
        QTest::newRow("list") << int(ModoInput::ConLista) << dueSeparatori << -1 << -1 << 17 << 3;
        // Without a list none of the breaks apply, and holesOffered reads -1.
        QTest::newRow("no list") << int(ModoInput::SenzaLista) << dueSeparatori << -1 << -1 << 17
                                 << -1;
        // A separator before the first hole leaves no button hole and puts the break at 1, the
        // start of the shown text.
        QTest::newRow("buttons, separator before every hole")
            << int(ModoInput::Pulsanti) << QStringList{"T", "######", "#a#"} << 0 << 1 << -1 << 0;
        // With no separator there is no break, and both holes are offered.
        QTest::newRow("buttons, none")
            << int(ModoInput::Pulsanti) << QStringList{"T", "#a# #b#"} << -1 << -1 << -1 << 2;
    }
    void breaks()
    {
        QFETCH(int, modo);
        QFETCH(QStringList, righe);
        EsercizioDiProva p;
        QVERIFY(p.apri(testo(righe), ModoInput(modo)));
        QTEST(p.esercizio.ButtonHoleLimit(), "buttonHoleLimit");
        QTEST(p.esercizio.ButtonBreakPosition(), "buttonBreak");
        QTEST(p.esercizio.ListBreakPosition(), "listBreak");
        QTEST(p.esercizio.HolesOffered(), "holesOffered");
    }

    void the122ndMarkIsPlainText()
    {
        QString riga;
        for (int i = 0; i < 130; ++i)
            riga += QStringLiteral("#w%1#").arg(i);
        EsercizioDiProva p;
        QVERIFY(p.apri(testo({"T", riga}), ModoInput::SenzaLista));
        // Of the 130 closed marks only the first 121 become holes; hole 120 is the last, with word
        // w120.
        QCOMPARE(p.esercizio.HoleCount(), 121);
        QCOMPARE(p.esercizio.HoleWord(120), QStringLiteral("w120"));
        // From the 122nd mark on, the words stay as plain text with their # gone, so no # is left
        // anywhere.
        QVERIFY(p.vista().testo.endsWith(QStringLiteral("w121w122w123w124w125w126w127w128w129") +
                                         CRLF));
        QVERIFY(!p.vista().testo.contains(u'#'));
    }

    void fullTextView()
    {
        EsercizioDiProva p;
        // Full text is set before apri, so the first preparation already shows every word.
        p.esercizio.setFullTextShown(true);
        QVERIFY(p.apri(testo({"T", "Il #cane# e #@roma#", "######", "x"})));
        // An at-word shows in capitals without its @, the separator line is dropped, and there are
        // no holes.
        QCOMPARE(p.vista().testo, "Il cane e ROMA" + CRLF + "x" + CRLF);
        QCOMPARE(p.esercizio.HoleCount(), 0);
        QVERIFY(!p.vista().inserisci.visible);
        QVERIFY(!p.vista().bottoni[0].visible);
        // Test mode shows the exercise whatever the view.
        p.esercizio.impostaVerifica(true);
        QCOMPARE(p.vista().testo, "Il " + M + " e " + B + CRLF + "x" + CRLF);
    }

    void failure_data()
    {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<bool>("leggibile");
        QTest::addColumn<QString>("resta");
        // Empty content, parameter-only content and a name with no stored file each fail and leave
        // an empty text.
        QTest::newRow("empty file") << QByteArray() << true << QString();
        QTest::newRow("only a parameter line") << QByteArray("#PAR=x\r\n") << true << QString();
        QTest::newRow("unreadable") << QByteArray() << false << QString();
        // The body is 16 + 32766 + 2 characters, past 32767, so preparation fails; the shown text
        // keeps the first body line, with its hole blank.
        QTest::newRow("longer than 32767")
            << testo({"T", "a #b#", QString(32766, u'x')}) << true << "a " + B + CRLF;
    }
    void failure()
    {
        QFETCH(QByteArray, contenuto);
        QFETCH(bool, leggibile);
        EsercizioDiProva p;
        // A working exercise comes first, with hole 0 answered by a button, so the failure must
        // also clear what a good preparation left behind.
        QVERIFY(p.apri(testo({"T", "#a# #b#", "######", "#c#"})));
        p.esercizio.Command1_Click(0);
        p.file.insert(QStringLiteral("altro.txt"), contenuto);
        p.esercizio.setCurrentFile(leggibile ? QStringLiteral("altro.txt")
                                             : QStringLiteral("mancante.txt"));
        // Preparation reports false, and exactly one failure is recorded.
        QVERIFY(!p.esercizio.PreparaLacunetto(false));
        QCOMPARE(p.fallimenti, 1);
        const VistaEsercizio &v = p.vista();
        QCOMPARE(v.titolo, QString());
        QTEST(v.testo, "resta");
        QCOMPARE(p.esercizio.HoleCount(), 0);
        for (const BottoneParola &b : v.bottoni) {
            QVERIFY(!b.visible);
            QCOMPARE(b.caption, QString());
        }
        QVERIFY(!v.inserisci.visible);
        QCOMPARE(v.fuoco, Fuoco::Nessuno);
        // Nothing is live: keys, Enter and buttons change nothing.
        const int giuste = p.esercizio.RightCount();
        p.scrivi(QStringLiteral("a"));
        p.esercizio.InserisciKeyPress(kCtrlD);
        p.esercizio.Command1_Click(0);
        p.esercizio.NextHole();
        p.esercizio.PreviousHole();
        p.esercizio.FirstHole();
        QTEST(v.testo, "resta");
        QCOMPARE(p.esercizio.RightCount(), giuste);
        QCOMPARE(p.esercizio.WrongCount(), 0);
    }

    void noFileChosenFails()
    {
        EsercizioDiProva p;
        // Choosing a mode with no current file counts one failure and leaves no text.
        p.esercizio.scegliModalita(ModoInput::ConLista);
        QCOMPARE(p.fallimenti, 1);
        QCOMPARE(p.vista().testo, QString());
        // Closing the worksheet puts no list into a text that is not there.
        p.esercizio.AttaccaListaLacunetto();
        p.esercizio.ShowCurrent();
        QCOMPARE(p.vista().testo, QString());
        QCOMPARE(p.esercizio.ListLength(), 0);
    }

    void longestTextIsAccepted()
    {
        EsercizioDiProva p;
        // 32765 characters plus CR LF is exactly 32767, and that length is still accepted.
        QVERIFY(p.apri(testo({"T", QString(32765, u'x')})));
        QCOMPARE(p.esercizio.BaseTextLength(), 32767);
    }

    // --- Answering ----------------------------------------------------------------------
    void fillingMovesLaterHoles()
    {
        EsercizioDiProva p;
        QVERIFY(p.apri(testo({"T", "Il #cane# abbaia #x#"}), ModoInput::SenzaLista));
        // "Il " (3) + M (12) + " abbaia " (8) puts the second hole at 24.
        QCOMPARE(p.esercizio.HolePos(1), 24);
        p.scrivi(QStringLiteral("cane"));
        QCOMPARE(p.vista().testo, "Il cane abbaia " + M + CRLF);
        QCOMPARE(p.esercizio.HolePos(0), 0);
        // Writing "cane" in a 12-character hole shortens the text by 8, so the next hole moves
        // from 24 to 16, and a filled hole reads position 0.
        QCOMPARE(p.esercizio.HolePos(1), 16);
        QCOMPARE(p.esercizio.Answer(0), QStringLiteral("cane"));
        QCOMPARE(p.esercizio.FilledCount(), 1);
        QCOMPARE(p.esercizio.CurrentHole(), 1);
        // The selection is 0-based: the marker starting at position 16 is selected from 15, all 12
        // characters.
        QCOMPARE(p.vista().selezioneInizio, 15);
        QCOMPARE(p.vista().selezioneLunghezza, 12);
    }

    void answers_data()
    {
        QTest::addColumn<QString>("parola");
        QTest::addColumn<bool>("contaMaiuscole");
        QTest::addColumn<QString>("risposta");
        QTest::addColumn<bool>("giusta");
        QTest::addColumn<QString>("scritta");
        // With case ignored, the answer is written as typed, lower case here.
        QTest::newRow("Roma, roma, case ignored") << "Roma" << false << "roma" << true << "roma";
        QTest::newRow("Roma, roma, case counted") << "Roma" << true << "roma" << false << "";
        // An at-word is compared in capitals, so "roma" is right even when case counts, and it is
        // written as ROMA.
        QTest::newRow("at word, case counted") << "@Roma" << true << "roma" << true << "ROMA";
        // There is no trimming: a trailing blank makes the answer wrong.
        QTest::newRow("a blank too many") << "Roma" << false << "Roma " << false << "";
        // An empty word takes an empty answer as right; for a non-empty word an empty box only
        // moves on, as emptyBoxMovesOn shows.
        QTest::newRow("empty word, empty answer") << "" << false << "" << true << "";
        // Accented letters also come out in capitals: città becomes CITTÀ.
        QTest::newRow("accents in capitals") << "@città" << false << "città" << true << "CITTÀ";
    }
    void answers()
    {
        QFETCH(QString, parola);
        QFETCH(bool, contaMaiuscole);
        QFETCH(QString, risposta);
        QFETCH(bool, giusta);
        QFETCH(QString, scritta);
        EsercizioDiProva p;
        // The | between the two holes marks where the first ends; the second hole lets a right
        // answer move on to hole 1.
        QVERIFY(p.apri(testo({"T", "#" + parola + "#|#dopo#"}), ModoInput::SenzaLista));
        // Case counting is set after apri, because every preparation brings the default back.
        if (contaMaiuscole)
            p.esercizio.setIgnoreCase(false);
        p.scrivi(risposta);
        QCOMPARE(p.esercizio.RightCount(), giusta ? 1 : 0);
        QCOMPARE(p.esercizio.WrongCount(), giusta ? 0 : 1);
        // Practice mode plays exactly one sound per judged answer.
        QCOMPARE(p.suoni, QList<Suono>{giusta ? Suono::Giusto : Suono::Sbagliato});
        if (giusta) {
            QCOMPARE(p.vista().testo, scritta + "|" + M + CRLF);
            QCOMPARE(p.esercizio.CurrentHole(), 1);
        } else {
            // A wrong answer leaves the hole current and blank, and keeps the typed text in the
            // box.
            QCOMPARE(p.vista().testo, M + "|" + B + CRLF);
            QCOMPARE(p.esercizio.CurrentHole(), 0);
            QCOMPARE(p.vista().inserisci.testo, risposta);
        }
    }

    void atWordBoxShowsCapitals()
    {
        EsercizioDiProva p;
        QVERIFY(p.apri(testo({"T", "#@Roma# #x#"}), ModoInput::SenzaLista));
        // setTestoInserisci fills the box without Enter; the Enter below then judges it.
        p.esercizio.setTestoInserisci(QStringLiteral("rXma"));
        p.esercizio.InserisciKeyPress(kInvio);
        // On Enter an at-word hole turns the box into capitals, even when the answer is wrong.
        QCOMPARE(p.vista().inserisci.testo, QStringLiteral("RXMA"));
        QCOMPARE(p.esercizio.WrongCount(), 1);
    }

    void emptyBoxMovesOn()
    {
        EsercizioDiProva p;
        QVERIFY(p.apri(testo({"T", "#a# #b#"}), ModoInput::SenzaLista));
        // An empty box with a non-empty word is not judged: no count, no sound, and the next hole
        // becomes current.
        p.scrivi(QString());
        QCOMPARE(p.esercizio.CurrentHole(), 1);
        QCOMPARE(p.vista().testo, B + " " + M + CRLF);
        QCOMPARE(p.esercizio.RightCount() + p.esercizio.WrongCount(), 0);
        QVERIFY(p.suoni.isEmpty());
    }

    void practicePanels()
    {
        EsercizioDiProva p;
        QVERIFY(p.apri(testo({"T", "#a# #b#"}), ModoInput::SenzaLista));
        // Panel 0 follows the right count and panel 1 the wrong count; the text around each number
        // changes once something is answered.
        QCOMPARE(p.vista().pannelli[0].testo, QStringLiteral("[0010] 0"));
        QCOMPARE(p.vista().pannelli[1].testo, QStringLiteral("[0011] 0"));
        p.scrivi(QStringLiteral("x"));
        QCOMPARE(p.vista().pannelli[0].testo, QStringLiteral("[0007]0"));
        QCOMPARE(p.vista().pannelli[1].testo, QStringLiteral("[0008]1"));
        // After the wrong "x", hole 0 stays selected.
        QCOMPARE(p.vista().selezioneInizio, 0);
        QCOMPARE(p.vista().selezioneLunghezza, 12);
        p.scrivi(QStringLiteral("a"));
        QCOMPARE(p.vista().pannelli[0].testo, QStringLiteral("[0005]1"));
        QCOMPARE(p.vista().pannelli[1].testo, QStringLiteral("[0006]1"));
        // MenuAzzera brings both counts back to 0.
        p.esercizio.MenuAzzera();
        QCOMPARE(p.vista().pannelli[0].testo, QStringLiteral("[0017]0"));
        QCOMPARE(p.vista().pannelli[1].testo, QStringLiteral("[0018]0"));
    }

    void testModeRemembersWrongAnswers()
    {
        EsercizioDiProva p;
        QVERIFY(p.apri(testo({"T", "#a# #b# #c#"}), ModoInput::SenzaLista));
        // Test mode hides panel 0.
        p.esercizio.impostaVerifica(true);
        QVERIFY(!p.vista().pannelli[0].visible);
        QCOMPARE(p.esercizio.CurrentHole(), 0);
        p.esercizio.NextHole();
        p.scrivi(QStringLiteral("yyyy"));
        // In test mode a wrong answer is written into the hole and the next hole becomes current;
        // WrongPosition keeps where it starts: 12 + 1 + 1 = 14.
        QCOMPARE(p.esercizio.WrongPosition(1), 14);
        QCOMPARE(p.esercizio.CurrentHole(), 2);
        // Going back from hole 2 passes over hole 1, now filled, and reaches hole 0.
        p.esercizio.PreviousHole();
        QCOMPARE(p.esercizio.CurrentHole(), 0);
        p.scrivi(QStringLiteral("zzzzzz"));
        QCOMPARE(p.esercizio.WrongPosition(0), 1);
        // "zzzzzz" replaces 12 characters with 6 before hole 1, so its remembered position moves
        // from 14 to 8.
        QCOMPARE(p.esercizio.WrongPosition(1), 8);
        QCOMPARE(p.vista().testo, "zzzzzz yyyy " + M + CRLF);
        // Remembered positions are 1-based, hence the - 1 for mid.
        QCOMPARE(p.vista().testo.mid(p.esercizio.WrongPosition(1) - 1, 4), QStringLiteral("yyyy"));
        QCOMPARE(p.esercizio.WrongCount(), 2);
        // Test mode plays no sounds.
        QVERIFY(p.suoni.isEmpty());
        p.scrivi(QStringLiteral("c"));
        QCOMPARE(p.esercizio.RightCount(), 1);
        // A right answer remembers no wrong position and reads 0.
        QCOMPARE(p.esercizio.WrongPosition(2), 0);
        // Back in practice mode the counts of the test show.
        p.esercizio.impostaVerifica(false);
        QCOMPARE(p.vista().pannelli[1].testo, QStringLiteral("[0011] 2"));
        QVERIFY(p.vista().pannelli[1].visible);
    }

    void testModeZeroesCountsAtEveryPreparation()
    {
        EsercizioDiProva p;
        QVERIFY(p.apri(testo({"T", "#a# #b#"}), ModoInput::SenzaLista));
        p.esercizio.impostaVerifica(true);
        p.scrivi(QStringLiteral("a"));
        QCOMPARE(p.esercizio.RightCount(), 1);
        // modalitaApplicate counts how often the mode was applied; a preparation in test mode
        // applies it once more and zeroes the counts.
        const int prima = p.modalitaApplicate;
        p.esercizio.PreparaLacunetto(false);
        QCOMPARE(p.esercizio.RightCount(), 0);
        QCOMPARE(p.modalitaApplicate, prima + 1);
    }

    void countsStopAt32767()
    {
        EsercizioDiProva p;
        QVERIFY(p.apri(testo({"T", "#a#"}), ModoInput::SenzaLista));
        p.esercizio.setTestoInserisci(QStringLiteral("x"));
        // 32770 wrong Enters on the same hole: the count stops at 32767 instead of going past it.
        for (int i = 0; i < 32770; ++i)
            p.esercizio.InserisciKeyPress(kInvio);
        QCOMPARE(p.esercizio.WrongCount(), 32767);
        QCOMPARE(p.vista().pannelli[1].testo, QStringLiteral("[0008]32767"));
    }

    void ignoreCaseComesBackAtEveryPreparation()
    {
        EsercizioDiProva p;
        QVERIFY(p.apri(testo({"T", "#a#"}), ModoInput::SenzaLista));
        p.esercizio.setIgnoreCase(false);
        // A preparation restores IgnoreCase from impostazioni.DefaultIgnoreCase, which is true
        // until it is changed here.
        p.esercizio.PreparaLacunetto(false);
        QVERIFY(p.esercizio.IgnoreCase());
        p.impostazioni.DefaultIgnoreCase = false;
        p.esercizio.PreparaLacunetto(false);
        QVERIFY(!p.esercizio.IgnoreCase());
    }

    // --- Moving -------------------------------------------------------------------------
    void navigation_data()
    {
        // tasti are passed in order to InserisciKeyPress on a text of three holes; corrente is the
        // hole left current.
        QTest::addColumn<QList<int>>("tasti");
        QTest::addColumn<int>("corrente");
        QTest::newRow("forward") << QList<int>{kCtrlD} << 1;
        QTest::newRow("forward with F") << QList<int>{kCtrlF, kCtrlF} << 2;
        // Moving forward wraps: three steps from hole 0 come back to 0.
        QTest::newRow("forward past the last") << QList<int>{kCtrlD, kCtrlD, kCtrlD} << 0;
        // Moving back from hole 0 wraps to the last hole, 2.
        QTest::newRow("back from the first") << QList<int>{kCtrlA} << 2;
        QTest::newRow("back with S") << QList<int>{kCtrlS, kCtrlS} << 1;
        // A letter and Ctrl+B (2) are not navigation keys and leave hole 0 current.
        QTest::newRow("other keys type") << QList<int>{int('d'), 2} << 0;
    }
    void navigation()
    {
        QFETCH(QList<int>, tasti);
        EsercizioDiProva p;
        QVERIFY(p.apri(testo({"T", "#a# #b# #c#"}), ModoInput::SenzaLista));
        // The key press reports true exactly when TastoDiNavigazione calls the key a navigation
        // key.
        for (int tasto : tasti)
            QCOMPARE(p.esercizio.InserisciKeyPress(tasto), Esercizio::TastoDiNavigazione(tasto));
        QTEST(p.esercizio.CurrentHole(), "corrente");
        // Whatever the moves, exactly one marker is shown, and the selection starts on it.
        QCOMPARE(p.vista().testo.count(M), 1);
        QCOMPARE(p.vista().testo.mid(p.vista().selezioneInizio, 12), M);
    }

    void navigationSkipsFilledHoles()
    {
        EsercizioDiProva p;
        QVERIFY(p.apri(testo({"T", "#a# #b# #c#"}), ModoInput::SenzaLista));
        p.esercizio.NextHole();
        p.scrivi(QStringLiteral("b"));
        QCOMPARE(p.esercizio.CurrentHole(), 2);
        p.esercizio.PreviousHole();
        // Going back from hole 2 passes over hole 1, which is filled, to hole 0.
        QCOMPARE(p.esercizio.CurrentHole(), 0);
        p.scrivi(QStringLiteral("a"));
        p.esercizio.FirstHole();
        // FirstHole goes to the first unfilled hole, here 2, not to hole 0.
        QCOMPARE(p.esercizio.CurrentHole(), 2);
        // A single unfilled hole stays current either way.
        p.esercizio.NextHole();
        QCOMPARE(p.esercizio.CurrentHole(), 2);
        p.esercizio.PreviousHole();
        QCOMPARE(p.esercizio.CurrentHole(), 2);
        p.scrivi(QStringLiteral("c"));
        // All filled: no marker, keys and Enter do nothing.
        QCOMPARE(p.vista().testo, "a b c" + CRLF);
        // With every hole filled, Enter reports false, while Ctrl+D still reports true as a
        // navigation key, though nothing moves.
        QCOMPARE(p.esercizio.InserisciKeyPress(kInvio), false);
        QCOMPARE(p.esercizio.InserisciKeyPress(kCtrlD), true);
        p.esercizio.PreviousHole();
        QCOMPARE(p.vista().testo, "a b c" + CRLF);
        QCOMPARE(p.esercizio.RightCount(), 3);
    }

    void focusLeavesTheText()
    {
        EsercizioDiProva p;
        QVERIFY(p.apri(testo({"T", "#a# #b#"})));
        // With apri's default mode the buttons show, so focus leaving the text goes to word button
        // 0; SenzaLista sends it to the box instead.
        p.esercizio.fuocoDaTesto();
        QCOMPARE(p.vista().fuoco, Fuoco::Bottone);
        QCOMPARE(p.vista().bottoneFuoco, 0);
        QVERIFY(p.apri(testo({"T", "#a# #b#"}), ModoInput::SenzaLista));
        p.esercizio.fuocoDaTesto();
        QCOMPARE(p.vista().fuoco, Fuoco::Inserisci);
    }

    // --- Buttons ------------------------------------------------------------------------
    void buttonsTakeScriptedDraws()
    {
        // Five holes: 0.5 of 5 takes the third, 0 the first left, 0.99 of 3 the last...
        EsercizioDiProva p({0.5f, 0.0f, 0.99f, 0.3f, 0.0f});
        // The order C, a, e, b, d follows from the draws: 0.3 of the two left, b and d, picks b,
        // and the last draw takes d; the at-word shows as C, in capitals without @.
        QVERIFY(p.apri(testo({"T", "#a# #b# #@c# #d# #e#"})));
        QCOMPARE(captions(p.vista()), (QStringList{"C", "a", "e", "b", "d"}));
        // The shuffle takes one draw per hole, five here.
        QCOMPARE(p.random.drawsTaken(), 5);
        // Only the first five of the kBottoniParola buttons are shown and enabled.
        for (int i = 0; i < kBottoniParola; ++i) {
            QCOMPARE(p.vista().bottoni[i].visible, i < 5);
            QCOMPARE(p.vista().bottoni[i].enabled, i < 5);
        }
        QVERIFY(!p.vista().inserisci.visible);
        QCOMPARE(p.vista().fuoco, Fuoco::ARight);
    }

    void buttonPresses()
    {
        EsercizioDiProva p;
        QVERIFY(p.apri(testo({"T", "#a# #b# #c#"})));
        // Here the buttons come out in the text's order.
        QCOMPARE(captions(p.vista()), (QStringList{"a", "b", "c"}));
        // Button 1 holds b, which is wrong for hole 0: the answer is counted, and the button stays
        // usable.
        p.esercizio.Command1_Click(1);
        QCOMPARE(p.esercizio.WrongCount(), 1);
        QVERIFY(p.vista().bottoni[1].enabled);
        p.esercizio.Command1_Click(0);
        QCOMPARE(p.esercizio.RightCount(), 1);
        QVERIFY(!p.vista().bottoni[0].enabled);
        // ButtonOfHole is 1-based: hole 0 was answered by button 0, so it reads 1.
        QCOMPARE(p.esercizio.ButtonOfHole(0), 1);
        QCOMPARE(p.esercizio.CurrentHole(), 1);
        QCOMPARE(p.vista().testo, "a " + M + " " + B + CRLF);
        // A used button does nothing more.
        p.esercizio.Command1_Click(0);
        QCOMPARE(p.esercizio.RightCount() + p.esercizio.WrongCount(), 2);
        // A restart gives the focus back to the button that answered the hole.
        p.esercizio.PreparaLacunetto(false);
        QCOMPARE(captions(p.vista()), (QStringList{"a", "b", "c"}));
        QVERIFY(p.vista().bottoni[0].enabled);
        QCOMPARE(p.vista().fuoco, Fuoco::Bottone);
        QCOMPARE(p.vista().bottoneFuoco, 0);
    }

    void buttonsGiveWayToTheBoxAtTheSeparator()
    {
        EsercizioDiProva p;
        // Ten holes with a separator after p5: holes p0 to p5 come before it, so six words are
        // offered as buttons.
        QVERIFY(p.apri(conBuchi(10, QStringLiteral("######"), 5)));
        QCOMPARE(p.esercizio.HolesOffered(), 6);
        QCOMPARE(captions(p.vista()), (QStringList{"p0", "p1", "p2", "p3", "p4", "p5"}));
        p.esercizio.Command1_Click(0);
        // Five NextHole calls from hole 1 reach hole 6, the first hole after the separator.
        for (int i = 1; i < 6; ++i)
            p.esercizio.NextHole();
        QCOMPARE(p.esercizio.CurrentHole(), 6);
        // Past the button break the buttons hide, and the box takes the typing and the focus.
        QVERIFY(captions(p.vista()).isEmpty());
        QVERIFY(p.vista().inserisci.visible);
        QCOMPARE(p.vista().fuoco, Fuoco::Inserisci);
        p.scrivi(QStringLiteral("p6"));
        QCOMPARE(p.esercizio.Answer(6), QStringLiteral("p6"));
        QCOMPARE(p.esercizio.CurrentHole(), 7);
        // FirstHole goes back to hole 1, the first unfilled hole, which lies before the break, so
        // the buttons return with button 0 still used.
        p.esercizio.FirstHole();
        QCOMPARE(p.esercizio.CurrentHole(), 1);
        QVERIFY(!p.vista().inserisci.visible);
        QCOMPARE(captions(p.vista()).size(), 6);
        QVERIFY(!p.vista().bottoni[0].enabled);
        QVERIFY(p.vista().bottoni[1].enabled);
        // The button break is the 1-based position where the first hole after the separator
        // starts, now filled with p6.
        QCOMPARE(p.esercizio.ButtonBreakPosition(),
                 p.vista().testo.indexOf(QStringLiteral("p6")) + 1);
    }

    void separatorBeforeTheFirstHoleTypesEveryHole()
    {
        EsercizioDiProva p;
        // A separator before the first hole gives no button holes, so every hole is typed, even in
        // the default buttons mode.
        QVERIFY(p.apri(testo({"T", "######", "#a# #b#"})));
        QVERIFY(captions(p.vista()).isEmpty());
        QVERIFY(p.vista().inserisci.visible);
        QCOMPARE(p.vista().fuoco, Fuoco::Inserisci);
        p.scrivi(QStringLiteral("a"));
        p.scrivi(QStringLiteral("b"));
        QCOMPARE(p.vista().testo, "a b" + CRLF);
    }

    // One word button a hole up to the 22 buttons; one hole more and the text is typed.
    void holesAtTheButtonLimit_data()
    {
        // buchi holes, each its own mark, opened in the default mode.
        QTest::addColumn<int>("buchi");
        QTest::addColumn<bool>("bottoni");
        QTest::newRow("22 holes: a button each") << 22 << true;
        QTest::newRow("23 holes: typed") << 23 << false;
    }
    void holesAtTheButtonLimit()
    {
        QFETCH(int, buchi);
        QFETCH(bool, bottoni);
        EsercizioDiProva p;
        QVERIFY(p.apri(conBuchi(buchi)));
        QCOMPARE(p.esercizio.ButtonsMode(), bottoni);
        QVERIFY(!p.esercizio.ListMode());
        QCOMPARE(p.esercizio.ListLength(), 0);
        QCOMPARE(p.vista().inserisci.visible, !bottoni);
        // Both lists are sorted because the button order comes from the shuffle.
        QStringList parole = captions(p.vista());
        parole.sort();
        QStringList attese;
        if (bottoni) {
            for (int i = 0; i < buchi; ++i)
                attese << QStringLiteral("p%1").arg(i);
            attese.sort();
        }
        QCOMPARE(parole, attese);
        // ARight is the focus when buttons are shown; with typing, the box has it.
        QCOMPARE(p.vista().fuoco, bottoni ? Fuoco::ARight : Fuoco::Inserisci);
    }

    void typingStaysForLaterTexts()
    {
        EsercizioDiProva p;
        QVERIFY(p.apri(conBuchi(23)));
        QVERIFY(!p.esercizio.ButtonsMode());
        // Later texts too, until a mode is chosen.
        p.file.insert(QStringLiteral("testo.txt"), conBuchi(3));
        QVERIFY(p.esercizio.PreparaLacunetto(true));
        QVERIFY(!p.esercizio.ButtonsMode());
        QVERIFY(p.vista().inserisci.visible);
        // Choosing buttons explicitly brings them back for the short text.
        p.esercizio.scegliModalita(ModoInput::Pulsanti);
        QCOMPARE(captions(p.vista()).size(), 3);
        QVERIFY(!p.vista().inserisci.visible);
    }

    void restartKeepsTheDrawsModeChangeShufflesAgain()
    {
        EsercizioDiProva p({0.7f, 0.2f});
        QVERIFY(p.apri(testo({"T", "#a# #b# #c#"})));
        const QStringList prima = captions(p.vista());
        const int estratti = p.random.drawsTaken();
        p.esercizio.impostaVerifica(true);
        // A restart in test mode keeps the same button order and takes no new draws.
        p.esercizio.PreparaLacunetto(false);
        QCOMPARE(captions(p.vista()), prima);
        QCOMPARE(p.random.drawsTaken(), estratti);
        p.esercizio.scegliModalita(ModoInput::Pulsanti);
        // Choosing a mode shuffles again, taking as many draws as the first shuffle.
        QCOMPARE(p.random.drawsTaken(), 2 * estratti);
    }

    // Words shuffled while the full text was shown (no hole) are none: leaving the full text
    // by test mode or by a restart offers them again, in buttons and in list mode.
    void leavingTheFullTextOffersTheWords_data()
    {
        QTest::addColumn<ModoInput>("modo");
        QTest::newRow("buttons") << ModoInput::Pulsanti;
        QTest::newRow("list") << ModoInput::ConLista;
    }
    void leavingTheFullTextOffersTheWords()
    {
        QFETCH(ModoInput, modo);
        EsercizioDiProva p;
        QVERIFY(p.apri(testo({"T", "#a# #b# #c#"})));
        p.esercizio.setFullTextShown(true);
        // With the full text shown no hole exists, so choosing the mode shuffles no words, and no
        // button or list appears.
        p.esercizio.scegliModalita(modo);
        QVERIFY(captions(p.vista()).isEmpty());
        p.esercizio.impostaVerifica(true);
        if (modo == ModoInput::Pulsanti) {
            QCOMPARE(captions(p.vista()).size(), 3);
        } else {
            // List entries are joined by three blanks, a dash and three blanks.
            QCOMPARE(p.esercizio.WordList(), QStringLiteral("a   -   b   -   c"));
        }
    }

    // Leaving the full text shuffles the words again: a hole answered by a button in the
    // earlier attempt keeps the button that now holds the same word, and none when no button
    // does (the text changed on disk meanwhile).
    void answeredButtonsFollowTheShuffle_data()
    {
        QTest::addColumn<bool>("verifica");
        QTest::addColumn<QString>("premuto");
        QTest::addColumn<QByteArray>("dopo");
        QTest::addColumn<QString>("fuoco");
        // stesso is the text opened below, so its words stay; the last row puts z in place of a.
        const QByteArray stesso = testo({"T", "#a# #b# #c# #d#"});
        QTest::newRow("practice, right word") << false << "a" << stesso << "a";
        QTest::newRow("test mode, wrong word") << true << "b" << stesso << "b";
        QTest::newRow("word gone from the text")
            << false << "a" << testo({"T", "#z# #b# #c# #d#"}) << QString();
    }
    void answeredButtonsFollowTheShuffle()
    {
        QFETCH(bool, verifica);
        QFETCH(QString, premuto);
        QFETCH(QByteArray, dopo);
        QFETCH(QString, fuoco);
        // Four draws of 0 keep the text's order; the last one, repeated, turns it round.
        EsercizioDiProva p({0.0f, 0.0f, 0.0f, 0.0f, 0.99f});
        QVERIFY(p.apri(testo({"T", "#a# #b# #c# #d#"})));
        if (verifica)
            p.esercizio.impostaVerifica(true);
        // The index in captions is the button index, so the button holding premuto is pressed; in
        // test mode the wrong b still fills hole 0.
        p.esercizio.Command1_Click(static_cast<int>(captions(p.vista()).indexOf(premuto)));
        QCOMPARE(p.esercizio.FilledCount(), 1);
        p.file.insert(QStringLiteral("testo.txt"), dopo);
        // Showing the full text and then preparing drops the holes; the way back shuffles again
        // and reads the bytes stored as testo.txt.
        p.esercizio.setFullTextShown(true);
        if (verifica) {
            // Practice shows the full text; test mode brings the holes back.
            p.esercizio.impostaVerifica(false);
            QCOMPARE(p.esercizio.HoleCount(), 0);
            p.esercizio.impostaVerifica(true);
        } else {
            p.esercizio.PreparaLacunetto(false);
            QCOMPARE(p.esercizio.HoleCount(), 0);
            p.esercizio.setFullTextShown(false);
            p.esercizio.PreparaLacunetto(false);
        }
        QCOMPARE(p.esercizio.CurrentHole(), 0);
        // After the second shuffle d comes first, so the a button moves from index 0 to 3.
        QCOMPARE(captions(p.vista()).first(), QStringLiteral("d"));
        if (fuoco.isEmpty()) {
            QCOMPARE(p.esercizio.ButtonOfHole(0), 0);
            QCOMPARE(p.vista().fuoco, Fuoco::ARight);
        } else {
            QCOMPARE(p.vista().fuoco, Fuoco::Bottone);
            QCOMPARE(p.vista().bottoni.at(p.vista().bottoneFuoco).caption, fuoco);
            // ButtonOfHole stays 1-based: it is one more than the focused button's index.
            QCOMPARE(p.esercizio.ButtonOfHole(0), p.vista().bottoneFuoco + 1);
        }
    }

    // Two holes with one word, answered by two buttons, keep two buttons after a shuffle.
    void repeatedWordsKeepAButtonEach()
    {
        // Three draws of 0 keep il, x, il; the later shuffle repeats 0.99 and takes the last word
        // left each time, which again gives il, x, il.
        EsercizioDiProva p({0.0f, 0.0f, 0.0f, 0.99f});
        QVERIFY(p.apri(testo({"T", "#il# #x# #il#"})));
        // Button k holds the word of hole k, so each press is right.
        for (int k = 0; k < 3; ++k)
            p.esercizio.Command1_Click(k);
        QCOMPARE(p.esercizio.FilledCount(), 3);
        p.esercizio.setFullTextShown(true);
        p.esercizio.PreparaLacunetto(false);
        p.esercizio.setFullTextShown(false);
        p.esercizio.PreparaLacunetto(false);
        QCOMPARE(captions(p.vista()), (QStringList{"il", "x", "il"}));
        const int primo = p.esercizio.ButtonOfHole(0);
        const int secondo = p.esercizio.ButtonOfHole(2);
        QVERIFY(primo != secondo);
        QCOMPARE(p.vista().bottoni.at(primo - 1).caption, QStringLiteral("il"));
        QCOMPARE(p.vista().bottoni.at(secondo - 1).caption, QStringLiteral("il"));
        QCOMPARE(p.vista().bottoni.at(p.esercizio.ButtonOfHole(1) - 1).caption,
                 QStringLiteral("x"));
    }

    void restartBringsBackTypedAnswers()
    {
        EsercizioDiProva p;
        QVERIFY(p.apri(testo({"T", "#a# #b#"}), ModoInput::SenzaLista));
        p.scrivi(QStringLiteral("a"));
        // A restart with false brings the typed answer back into the box, selected; with true the
        // box starts empty.
        p.esercizio.PreparaLacunetto(false);
        QCOMPARE(p.vista().inserisci.testo, QStringLiteral("a"));
        QVERIFY(p.vista().inserisci.selezionato);
        p.esercizio.PreparaLacunetto(true);
        QCOMPARE(p.vista().inserisci.testo, QString());
    }

    // --- Word list ----------------------------------------------------------------------
    void listAtTheEnd()
    {
        EsercizioDiProva p;
        QVERIFY(p.apri(testo({"T", "Il #cane#, il #gatto#, il #topo#."}), ModoInput::ConLista));
        // base is the exercise text; the list follows after four CR LF, 8 characters, which
        // ListLength counts together with the list itself.
        const QString base = "Il " + M + ", il " + B + ", il " + B + "." + CRLF;
        const QString lista = QStringLiteral("cane   -   gatto   -   topo");
        QCOMPARE(p.vista().testo, base + CRLF + CRLF + CRLF + CRLF + lista);
        QCOMPARE(p.esercizio.ListLength(), 8 + lista.size());
        QCOMPARE(p.esercizio.WordList(), lista);
        // A listed but wrong word is judged; the list stays.
        p.scrivi(QStringLiteral("gatto"));
        QCOMPARE(p.esercizio.WrongCount(), 1);
        QCOMPARE(p.esercizio.WordList(), lista);
        // With case ignored, CANE matches cane: it is right, written as typed, and its entry
        // leaves the list.
        p.scrivi(QStringLiteral("CANE"));
        QCOMPARE(p.esercizio.WordList(), QStringLiteral("gatto   -   topo"));
        QCOMPARE(p.vista().testo, "Il CANE, il " + M + ", il " + B + "." + CRLF + CRLF + CRLF +
                                      CRLF + CRLF + "gatto   -   topo");
        // "Il CANE, il " is 12 characters, so the marker on hole 1 is selected from 12.
        QCOMPARE(p.vista().selezioneInizio, 12);
        // A word not in the list: the message, nothing counted, the box keeps it.
        p.scrivi(QStringLiteral("lupo"));
        // This is the message for a word not in the list; messaggi collects every message shown.
        QCOMPARE(p.messaggi, QStringList{"[0001]\r\n[0002]\r\n[0003]"});
        QCOMPARE(p.esercizio.RightCount() + p.esercizio.WrongCount(), 2);
        QCOMPARE(p.vista().inserisci.testo, QStringLiteral("lupo"));
        // When case counts, the message for the same word has one more line.
        p.esercizio.setIgnoreCase(false);
        p.scrivi(QStringLiteral("lupo"));
        QCOMPARE(p.messaggi.last(), QStringLiteral("[0001]\r\n[0002]\r\n[0003]\r\n[0004]"));
        // A restart lists every word again.
        p.esercizio.PreparaLacunetto(false);
        QCOMPARE(p.esercizio.WordList(), lista);
    }

    void listAtTheSeparator()
    {
        EsercizioDiProva p;
        // In list mode the list takes the separator's place: two CR LF, the list, then two CR LF.
        QVERIFY(
            p.apri(testo({"T", "#cane# e #gatto#", "######", "poi #topo#"}), ModoInput::ConLista));
        const QString lista = QStringLiteral("cane   -   gatto   -   topo");
        QCOMPARE(p.vista().testo,
                 M + " e " + B + CRLF + CRLF + CRLF + lista + CRLF + CRLF + "poi " + B + CRLF);
        // The first shown line is 12 + 3 + 12 + 2 = 29 characters, so the list break is at 30.
        QCOMPARE(p.esercizio.ListBreakPosition(), 30);
        p.esercizio.PreviousHole();
        QCOMPARE(p.esercizio.CurrentHole(), 2);
        // Going back from hole 0 wraps to hole 2, after the list: 29, then 8 for four CR LF, the
        // list, and 4 for "poi ".
        QCOMPARE(p.vista().selezioneInizio, 29 + 8 + lista.size() + 4);
        // After the break any word is judged, and the list stays as it is.
        p.scrivi(QStringLiteral("lupo"));
        // After the break, a word missing from the list is judged wrong, with no message.
        QVERIFY(p.messaggi.isEmpty());
        QCOMPARE(p.esercizio.WrongCount(), 1);
        p.scrivi(QStringLiteral("topo"));
        // topo fills a hole after the break, so its entry stays listed.
        QCOMPARE(p.esercizio.WordList(), lista);
        QVERIFY(p.vista().testo.endsWith("poi topo" + CRLF));
        p.scrivi(QStringLiteral("cane"));
        QCOMPARE(p.esercizio.WordList(), QStringLiteral("gatto   -   topo"));
        // Writing cane (4) in the first hole's 12 characters takes 8 off the first line: 29 - 8 =
        // 21, so the break moves to 22.
        QCOMPARE(p.esercizio.ListBreakPosition(), 22);
        QCOMPARE(p.vista().testo, "cane e " + M + CRLF + CRLF + CRLF + "gatto   -   topo" + CRLF +
                                      CRLF + "poi topo" + CRLF);
    }

    void listTakesWholeEntries()
    {
        EsercizioDiProva p;
        QVERIFY(p.apri(testo({"T", "#New York# e #York#"}), ModoInput::ConLista));
        p.esercizio.NextHole();
        // The York entry goes out whole, while New York, which contains York, stays.
        p.scrivi(QStringLiteral("York"));
        QCOMPARE(p.esercizio.WordList(), QStringLiteral("New York"));
        p.scrivi(QStringLiteral("New York"));
        QCOMPARE(p.esercizio.WordList(), QString());
        // With the list empty, the four CR LF before it stay, after the text's own one.
        QCOMPARE(p.vista().testo, "New York e York" + CRLF + CRLF + CRLF + CRLF + CRLF);
    }

    void testModeTakesAWrongListedWordOut()
    {
        EsercizioDiProva p;
        QVERIFY(p.apri(testo({"T", "#cane# #gatto#"}), ModoInput::ConLista));
        // In test mode a wrong word that is listed is written into the hole and leaves the list.
        p.esercizio.impostaVerifica(true);
        p.scrivi(QStringLiteral("gatto"));
        QCOMPARE(p.esercizio.WordList(), QStringLiteral("cane"));
        // The wrong answer starts at position 1 of the text.
        QCOMPARE(p.esercizio.WrongPosition(0), 1);
        QVERIFY(p.vista().testo.startsWith(QStringLiteral("gatto ") + M));
    }
};

QTEST_GUILESS_MAIN(EsercizioTest)
#include "tst_esercizio.moc"
