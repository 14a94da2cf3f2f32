/*
 * Produces the printable worksheet. apriScheda and chiudiScheda bracket the snapshot, so the text
 * is taken without the current-hole mark and without the word list. datiScheda copies what
 * FaiScheda1 needs into DatiScheda. FaiScheda1 builds the header, the body (with marks before
 * wrong answers on a final test sheet) and the word list at its break position. WrapText then
 * breaks the text into lines of the width larghezzaRiga derives from a font size.
 */
#include "gapfill/core/scheda.h"

#include "gapfill/core/esercizio.h"

#include "vbnumbers.h"

#include <algorithm>

namespace lacunetto {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kAcapo = kCrLf + kCrLf;
const QString kUnione = QStringLiteral("   -   ");
const QString kSegno = QStringLiteral("****");

QString lingua(const DatiScheda &d, const char *id)
{
    return d.GetLangString ? d.GetLangString(QString::fromLatin1(id)) : QString();
}

// The body, with "****" before each wrong answer; the marks placed before `pausa` (1-based)
// in `primaDellaPausa`.
QString corpoSegnato(const DatiScheda &d, int pausa, int &primaDellaPausa)
{
    QString out;
    qsizetype copia = 1;
    // Holes beyond the recorded positions are ignored, and a position of 0 is skipped without a
    // mark.
    const int buchi = std::min<int>(d.HoleCount, static_cast<int>(d.WrongPositions.size()));
    for (int i = 0; i < buchi; ++i) {
        const int p = d.WrongPositions.at(i);
        if (p == 0)
            continue;
        // Each mark adds four characters before position p: with body "abcdef" and a wrong answer
        // at 3, the result is "ab****cdef". Only marks before the break are counted, since each
        // one shifts where the list goes by four.
        if (p > copia)
            out += QStringView(d.corpo).mid(copia - 1, p - copia);
        copia = p;
        out += kSegno;
        if (p < pausa)
            ++primaDellaPausa;
    }
    // min keeps the tail copy within the body when the last mark lies past its end.
    out += QStringView(d.corpo).mid(std::min(copia - 1, d.corpo.size()));
    return out;
}

QString elencoBottoni(const DatiScheda &d)
{
    // A negative limit lists every hole's button; only visible and enabled buttons put their word
    // in.
    const int limite = d.ButtonHoleLimit < 0 ? d.HoleCount : d.ButtonHoleLimit;
    QStringList parole;
    for (int k = 0; k < std::min<int>(limite, static_cast<int>(d.bottoni.size())); ++k)
        if (d.bottoni.at(k).second)
            parole.append(d.bottoni.at(k).first);
    return parole.join(kUnione);
}

} // namespace

void apriScheda(Esercizio &e)
{
    // FirstHole marks its new current hole, so the current hole is cleaned both before and after
    // the move. The list comes out last, leaving the body as the text without it.
    e.CleanCurrent();
    e.FirstHole();
    e.CleanCurrent();
    e.StaccaListaLacunetto();
}

void chiudiScheda(Esercizio &e)
{
    // The reverse of apriScheda: the list goes back in, then the current hole is shown again.
    e.AttaccaListaLacunetto();
    e.ShowCurrent();
}

DatiScheda datiScheda(const Esercizio &e, const QString &ChildName, const QString &tempo,
                      std::function<QString(const QString &id)> GetLangString)
{
    DatiScheda d;
    d.TestMode = e.TestMode();
    d.ButtonsMode = e.ButtonsMode();
    d.ListMode = e.ListMode();
    d.FullTextShown = e.FullTextShown();
    d.ChildName = ChildName;
    d.tempo = tempo;
    d.titolo = e.vista().titolo;
    d.corpo = e.vista().testo;
    d.RightCount = e.RightCount();
    d.HoleCount = e.HoleCount();
    // The copied wrong positions are capped at Buchi::kMaxBuchi.
    for (int i = 0; i < std::min(e.HoleCount(), Buchi::kMaxBuchi); ++i)
        d.WrongPositions.push_back(e.WrongPosition(i));
    for (const BottoneParola &b : e.vista().bottoni)
        d.bottoni.emplace_back(b.caption, b.visible && b.enabled);
    d.ButtonHoleLimit = e.ButtonHoleLimit();
    d.ButtonBreakPosition = e.ButtonBreakPosition();
    d.ListBreakPosition = e.ListBreakPosition();
    d.WordList = e.WordList();
    d.GetLangString = std::move(GetLangString);
    return d;
}

QString FaiScheda1(const DatiScheda &d, bool Definitivo)
{
    QString scheda = kCrLf;
    if (d.TestMode) {
        scheda += d.ChildName + kAcapo + lingua(d, "0023") + d.tempo;
        if (Definitivo)
            scheda += lingua(d, "0024") + vb::str(d.RightCount) + lingua(d, "0025") +
                      vb::str(d.HoleCount);
        scheda += kAcapo;
    }
    scheda += d.titolo + kAcapo;
    // The header's length is the offset that turns a 1-based body position into a place in scheda.
    const qsizetype intestazione = scheda.size();

    QString elenco;
    int pausa = -1;
    // Button mode is tried first, and when it yields no words the list is not used even in list
    // mode. A full-text view offers no words at all.
    if (d.ButtonsMode && !d.FullTextShown) {
        const QString parole = elencoBottoni(d);
        if (!parole.isEmpty()) {
            elenco = kAcapo + parole;
            pausa = d.ButtonBreakPosition;
        }
    } else if (d.ListMode && !d.FullTextShown && !d.WordList.isEmpty()) {
        elenco = kAcapo + d.WordList;
        pausa = d.ListBreakPosition;
    }

    int segniPrima = 0;
    scheda += Definitivo && d.TestMode ? corpoSegnato(d, pausa, segniPrima) : d.corpo;
    if (elenco.isEmpty())
        return scheda;
    // With no break position, the words simply follow the body.
    if (pausa < 1)
        return scheda + elenco;
    // For example, a 20-character header, break 50 and two marks before it insert at index 20 + 49
    // + 8 = 77, clamped to the sheet's end.
    const qsizetype dove = std::min(intestazione + pausa - 1 + 4 * segniPrima, scheda.size());
    return scheda.insert(dove, elenco + kAcapo);
}

QString WrapText(const QString &testo, int larghezza)
{
    // W counts one more than the width, leaving room for the blank each word carries after it.
    const qsizetype W = std::max(larghezza, 1) + 1;
    qsizetype inizio = 0, fine = testo.size();
    while (inizio < fine && testo.at(inizio) == u' ')
        ++inizio;
    while (fine > inizio && testo.at(fine - 1) == u' ')
        --fine;
    const QStringView tutto = QStringView(testo).sliced(inizio, fine - inizio);

    QString risultato;
    risultato.reserve(tutto.size() + tutto.size() / 32 + 2);
    QString riga;
    qsizetype resto = 0; // where the text still to place begins
    // The next CR is looked for again only once the rest has passed it: a long text
    // without one would otherwise be searched to its end at every word.
    qsizetype prossimoCr = -2;
    // 1-based places in the rest, 0 when there is none, as the line rules count them.
    const auto posto = [&](qsizetype i) { return i < 0 ? 0 : i - resto + 1; };
    for (;;) {
        // The starting -2 forces the first search; -1 means no CR remains, so none is searched for
        // again.
        if (prossimoCr != -1 && prossimoCr < resto)
            prossimoCr = tutto.indexOf(u'\r', resto);
        const qsizetype L = riga.size();
        const qsizetype b = posto(tutto.indexOf(u' ', resto));
        const qsizetype c = posto(prossimoCr);
        // A CR within reach closes the line there, carrying the CR itself; the LF after it starts
        // the rest.
        if (c > 0 && c + L <= W) {
            risultato += riga;
            risultato += tutto.sliced(resto, c);
            riga.clear();
            resto += c;
        } else if (b == 0) {
            break;
        } else if (b + L <= W) {
            // For example, at width 10 (W 11), "uno due tre quattro" collects "uno " and "due ".
            // Adding "tre " would make 12, so "uno due " ends the line and "tre " is tried again
            // on an empty one.
            riga += tutto.sliced(resto, b);
            resto += b;
        } else if (b > W) {
            // A word longer than the line: the words waiting go first, then the cut piece.
            if (!riga.isEmpty()) {
                risultato += riga + kCrLf;
                riga.clear();
            }
            risultato += tutto.sliced(resto, W);
            risultato += kCrLf;
            resto += W;
        } else {
            risultato += riga + kCrLf;
            riga.clear();
        }
    }
    const QStringView ultimo = tutto.sliced(resto);
    // The last word has no blank after it and joins the open line when both fit in W, so "tre
    // quattro" (11) stays on one line.
    if (riga.isEmpty())
        risultato += ultimo.toString() + kCrLf;
    else if (riga.size() + ultimo.size() > W)
        risultato += riga + kCrLf + ultimo.toString() + kCrLf;
    else
        risultato += riga + ultimo.toString() + kCrLf;
    return risultato;
}

int larghezzaRiga(int dimensione)
{
    if (dimensione < 1)
        dimensione = 12;
    // The width shrinks as the font grows, from 78 characters at 12 points: 24 gives 38, and 7
    // gives 135 after truncation.
    return static_cast<int>(12.0 / dimensione * 80.0) - 2;
}

} // namespace lacunetto
