/*
 * Drives one gap-fill exercise. PreparaLacunetto reads the current file through the services,
 * turns its lines into text with holes in Buchi, and sets up modes and input in the view. Answers
 * come from the box, the word buttons or the word list; VerificaRisposta checks them, and
 * RiempiTesto writes them into the shown text and moves on. Buchi keeps positions in the text
 * without the word list, and posizioneMostrata maps them into the shown text when the list is
 * attached at the break. Each failed preparation goes through fallita.
 */
#include "gapfill/core/esercizio.h"

#include "gapfill/core/testolacunetto.h"

namespace lacunetto {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kInvio = 13;
// Control-key character codes: A and S move to the previous hole, D and F to the next.
constexpr int kCtrlA = 1, kCtrlS = 19, kCtrlD = 4, kCtrlF = 6;

} // namespace

Esercizio::Esercizio(const ImpostazioniEsercizio &impostazioni, ServiziEsercizio servizi)
    : m_impostazioni(impostazioni), m_servizi(std::move(servizi))
{
    // Resetting here leaves the object consistent before any text is prepared.
    AzzeraEsercizio();
    AzzeraBuchi(true);
}

// Positions at or after the list break are pushed past the attached list. With a break at 50 and a
// 30-character list, a hole at 60 shows at 90 and one at 40 stays at 40.
int Esercizio::posizioneMostrata(int pos) const
{
    const int pausa = m_buchi.ListBreakPosition();
    if (m_listMode && pausa > 0 && pos >= pausa)
        return pos + m_parole.ListLength();
    return pos;
}

// --- Preparing ------------------------------------------------------------------------------

void Esercizio::AzzeraEsercizio()
{
    m_buchi.AzzeraEsercizio(m_impostazioni);
    m_ignoreCase = m_impostazioni.DefaultIgnoreCase;
    m_parole.azzera();
}

void Esercizio::AzzeraBuchi(bool Azzera)
{
    m_buchi.AzzeraBuchi(Azzera);
    m_vista.nascondiBottoni(Azzera);
}

bool Esercizio::PreparaLacunetto(bool Azzera)
{
    // Everything is cleared first, so an early failure below leaves an empty view and no holes.
    m_vista.setTesto({});
    m_vista.titolo.clear();
    AzzeraEsercizio();
    m_buchi.nessunBuco();
    m_preparato = false;

    std::optional<QByteArray> contenuto;
    // An empty file name fails just like an unreadable file.
    if (!m_currentFile.isEmpty())
        contenuto = m_servizi.leggi(m_currentFile);
    if (!contenuto)
        return fallita();
    RigheTesto righe(std::move(*contenuto));
    QString CurrentLine;
    if (!righe.prossima(CurrentLine))
        return fallita();
    // An optional parameter line comes first; what follows its first five characters goes to the
    // handler, and the title is then the next line.
    if (rigaParametro(CurrentLine)) {
        if (m_impostazioni.HandleParameter)
            m_impostazioni.HandleParameter(CurrentLine.mid(5));
        if (!righe.prossima(CurrentLine))
            return fallita();
    }

    AzzeraBuchi(Azzera);
    m_vista.titolo = CurrentLine;
    // With the full text shown outside test mode, lines are filled in and no holes are recorded.
    const bool testoCompleto = m_fullTextShown && !m_testMode;
    QString testo;
    while (righe.prossima(CurrentLine)) {
        if (rigaSeparatore(CurrentLine)) {
            // Plus one makes the position 1-based like hole positions; the separator line adds
            // nothing to the text.
            m_buchi.separatore(m_buttonsMode, static_cast<int>(testo.size()) + 1);
            continue;
        }
        const QString OutputLine = testoCompleto
                                       ? RiempiBuchi(CurrentLine)
                                       : m_buchi.ControllaFrase(CurrentLine, testo.size());
        // Fails before the text would pass kMaxPosizione, keeping the part built so far in the
        // view.
        if (testo.size() + OutputLine.size() + kCrLf.size() > kMaxPosizione) {
            m_vista.setTesto(testo);
            return fallita();
        }
        testo += OutputLine + kCrLf;
    }
    m_vista.setTesto(testo);

    // The base length is the text without the word list; RiempiTesto keeps it that way by
    // subtracting ListLength.
    m_buchi.setBaseTextLength(static_cast<int>(testo.size()));
    const int limite = m_buchi.ButtonHoleLimit();
    if (m_buttonsMode || m_listMode)
        m_parole.offri(limite >= 0 ? limite : m_buchi.HoleCount());
    // There are 22 word buttons; a longer exercise is typed, and stays so for later texts
    // until a mode is chosen again.
    if (m_buchi.HoleCount() > kBottoniParola)
        m_buttonsMode = false;
    // Set before ImpostaModalita and PreparaInput, since AttaccaListaLacunetto attaches nothing
    // until it is true.
    m_preparato = true;
    ImpostaModalita();
    PreparaInput(Azzera);
    return true;
}

bool Esercizio::fallita()
{
    // No input stays live: no hole, no word, no button, no answer box.
    AzzeraBuchi(true);
    m_buchi.nessunBuco();
    // After a failure the base length is whatever partial text the view still holds.
    m_buchi.setBaseTextLength(static_cast<int>(m_vista.testo.size()));
    m_parole.svuota();
    m_vista.chiudiInput();
    m_servizi.segnalaFallimento();
    return false;
}

// --- Modes ----------------------------------------------------------------------------------

void Esercizio::setModoInput(ModoInput modo)
{
    m_buttonsMode = modo == ModoInput::Pulsanti;
    m_listMode = modo == ModoInput::ConLista;
}

void Esercizio::scegliModalita(ModoInput modo)
{
    setModoInput(modo);
    ImpostaModalita();
    // A new mode prepares again with Azzera, dropping answers and button links; impostaVerifica
    // passes false and keeps them.
    PreparaLacunetto(true);
}

void Esercizio::impostaVerifica(bool verifica)
{
    m_testMode = verifica;
    ImpostaModalita();
    PreparaLacunetto(false);
}

void Esercizio::ImpostaModalita()
{
    m_vista.mostraInserisci(false);
    // Test mode zeroes the counts silently; otherwise the panels show the current counts.
    if (m_testMode)
        m_conteggi.azzera();
    else
        mostraConteggi("0010", "0011", QStringLiteral(" "));
    for (Pannello &pannello : m_vista.pannelli)
        pannello.visible = !m_testMode;
    m_servizi.applicaModalita();
}

void Esercizio::mostraConteggi(const char *id1, const char *id2, const QString &separatore)
{
    m_vista.pannelli[0].testo =
        m_servizi.lingua(id1) + separatore + QString::number(m_conteggi.RightCount());
    m_vista.pannelli[1].testo =
        m_servizi.lingua(id2) + separatore + QString::number(m_conteggi.WrongCount());
}

void Esercizio::MenuAzzera()
{
    m_conteggi.azzera();
    mostraConteggi("0017", "0018");
}

// --- Input ----------------------------------------------------------------------------------

void Esercizio::PreparaInput(bool Azzera)
{
    const int holeCount = m_buchi.HoleCount();
    // In buttons mode the answer box appears only when a separator precedes the first hole; in
    // other modes it appears whenever there is a hole.
    if (m_buttonsMode) {
        m_vista.offriBottoni(m_parole.bottoni());
        // A separator before the first hole offers no button: every hole is typed.
        if (m_buchi.ButtonHoleLimit() == 0 && holeCount > 0)
            m_vista.mostraInserisci(true);
    } else if (holeCount > 0) {
        m_vista.mostraInserisci(true);
    }
    // Words are spread onto the buttons again only when m_parole asks for it and a mode uses them;
    // otherwise the first visible button gets focus and the previous arrangement is restored.
    if (m_parole.daRimescolare(Azzera, m_buttonsMode) && (m_buttonsMode || m_listMode)) {
        RiempiBottoni();
    } else {
        if (m_vista.bottoni[0].visible)
            m_vista.metti(Fuoco::Bottone, 0);
        m_parole.ripristina();
    }
    // The list is attached after the buttons are settled, then the current hole is drawn and
    // focused.
    AttaccaListaLacunetto();
    ShowCurrent();
}

void Esercizio::RiempiBottoni()
{
    m_parole.RiempiBottoni(m_buchi, m_servizi, m_vista, m_buttonsMode, m_listMode);
    m_vista.fuocoAlPrimo();
}

void Esercizio::AttaccaListaLacunetto()
{
    // Without a prepared text there is no list to show.
    if (!m_listMode || m_parole.ListLength() > 0 || !m_preparato)
        return;
    m_parole.Attacca(m_vista, m_buchi);
}

void Esercizio::StaccaListaLacunetto()
{
    // Does nothing when the list is not attached, which a zero length means.
    if (!m_listMode || m_parole.ListLength() == 0)
        return;
    m_parole.Stacca(m_vista, m_buchi);
}

void Esercizio::SetInserisciFocus()
{
    // Once every hole is filled there is nothing to focus.
    if (m_buchi.tuttiRiempiti())
        return;
    const int corrente = m_buchi.CurrentHole();
    const int limite = m_buchi.ButtonHoleLimit();
    // A button hole focuses the button that filled it if that button is still enabled, or ARight
    // if none did. A typed hole puts its earlier answer back into the box.
    if (m_buttonsMode && (limite < 0 || corrente < limite)) {
        const int b = m_buchi.ButtonOfHole(corrente);
        if (b == 0)
            m_vista.metti(Fuoco::ARight);
        else if (m_vista.bottoni.at(b - 1).enabled)
            m_vista.metti(Fuoco::Bottone, b - 1);
        return;
    }
    m_vista.setTestoInserisci(m_buchi.Answer(corrente), true);
    m_vista.metti(Fuoco::Inserisci);
}

void Esercizio::ScegliMod(int Previous)
{
    if (!m_buttonsMode)
        return;
    const int L = m_buchi.ButtonHoleLimit();
    const int corrente = m_buchi.CurrentHole();
    // Switches the view only when the current hole crosses the limit. With no separator L is -1
    // and neither branch can fire.
    if (Previous < L && corrente >= L)
        m_vista.passaAInserisci(m_parole.bottoni());
    else if (Previous >= L && corrente < L)
        m_vista.passaABottoni(m_parole.bottoni());
}

// --- Answering ------------------------------------------------------------------------------

void Esercizio::setTestoInserisci(const QString &testo)
{
    m_vista.setTestoInserisci(testo, false);
}

bool Esercizio::InserisciKeyPress(int codice)
{
    // Enter is consumed while holes remain, even when the box cannot take it. After the last hole
    // it fails the navigation check and returns false.
    if (codice == kInvio && !m_buchi.tuttiRiempiti()) {
        if (m_vista.inserisci.visible && m_vista.inserisci.enabled)
            invio();
        return true;
    }
    if (!TastoDiNavigazione(codice))
        return false;
    NavigaConTasto(codice);
    return true;
}

void Esercizio::invio()
{
    const int corrente = m_buchi.CurrentHole();
    const QString &parola = m_buchi.HoleWord(corrente);
    qsizetype n = parola.size();
    // For a word beginning with '@', the box text is passed through maiuscole before checking, and
    // the '@' is left out of the length n.
    if (parola.startsWith(u'@')) {
        setTestoInserisci(maiuscole(m_vista.inserisci.testo));
        --n;
    }
    const QString risposta = m_vista.inserisci.testo;
    const int pausa = m_buchi.ListBreakPosition();
    // An empty answer for a word skips to the next hole. In list mode, holes before the break (all
    // holes when there is none) are checked against the list; the others are checked directly.
    if (risposta.isEmpty() && n > 0)
        NextHole();
    else if (m_listMode && (pausa < 1 || m_buchi.HolePos(corrente) < pausa))
        controlloLista(risposta, n);
    else
        VerificaRisposta(risposta, 0);
}

void Esercizio::controlloLista(const QString &risposta, qsizetype lunghezzaParola)
{
    // trovata is the word's place in the list, with 0 meaning not found; for an empty word the
    // list is not searched and trovata stays 0.
    int trovata = 0;
    if (lunghezzaParola > 0) {
        trovata = m_parole.lista().LacunettoPosInString(risposta, m_ignoreCase);
        if (trovata == 0) {
            QString testo = m_servizi.lingua("0001") + kCrLf + m_servizi.lingua("0002") + kCrLf +
                            m_servizi.lingua("0003");
            if (!m_ignoreCase)
                testo += kCrLf + m_servizi.lingua("0004");
            m_servizi.avvisaNonInLista(testo);
            return;
        }
    }
    // The list leaves the text before the answer is written and returns afterwards. The word is
    // removed when VerificaRisposta accepts it, which in test mode includes a wrong answer.
    StaccaListaLacunetto();
    if (VerificaRisposta(risposta, 0) && lunghezzaParola > 0)
        m_parole.lista().TogliDallaLista(risposta, trovata, m_ignoreCase);
    AttaccaListaLacunetto();
    ShowCurrent();
}

void Esercizio::Command1_Click(int indice)
{
    // Ignored for an out-of-range index, when every hole is filled, or for a hidden or disabled
    // button.
    if (indice < 0 || indice >= kBottoniParola || m_buchi.tuttiRiempiti())
        return;
    const BottoneParola &bottone = m_vista.bottoni.at(indice);
    if (!bottone.visible || !bottone.enabled)
        return;
    const int c = m_buchi.CurrentHole();
    if (VerificaRisposta(bottone.caption, indice))
        m_buchi.setButtonOfHole(c, indice + 1);
    ShowCurrent();
}

bool Esercizio::VerificaRisposta(const QString &TestoIns, int CmdIndex)
{
    const int corrente = m_buchi.CurrentHole();
    // A filled or invalid current hole takes no answer and changes no count.
    if (!m_buchi.aperto(corrente))
        return false;
    if (ParolaGiusta(TestoIns, m_buchi.HoleWord(corrente), m_ignoreCase)) {
        m_conteggi.giusta();
        if (!m_testMode) {
            mostraConteggi("0005", "0006");
            m_servizi.suona(Suono::Giusto);
        }
        RiempiTesto(TestoIns, m_testMode, CmdIndex);
        return true;
    }
    m_conteggi.sbagliata();
    // In test mode a wrong answer still fills the hole and is marked for later. Outside test mode
    // the hole stays open and false is returned.
    if (m_testMode) {
        m_buchi.segnaErrataCorrente();
        RiempiTesto(TestoIns, true, CmdIndex);
        return true;
    }
    mostraConteggi("0007", "0008");
    m_servizi.suona(Suono::Sbagliato);
    return false;
}

void Esercizio::RiempiTesto(const QString &TestoIns, bool SegnaErrati, int CmdIndex)
{
    // The marker becomes underscores again first, so the replacement below overwrites exactly one
    // hole's width.
    CleanCurrent();
    const int corrente = m_buchi.CurrentHole();
    const int larghezza = m_buchi.HoleWidth();
    // P must be read before riempiCorrente zeroes this hole's position. Width 12 and "cat" give a
    // length change of -9.
    const int P = posizioneMostrata(m_buchi.HolePos(corrente));
    m_buchi.riempiCorrente(static_cast<int>(TestoIns.size()) - larghezza, P, SegnaErrati);
    // With the box shown, the typed text is kept for the hole; otherwise the answer came from a
    // button, which is then disabled.
    if (m_vista.inserisci.visible)
        m_buchi.setAnswer(corrente, TestoIns);
    else if (CmdIndex >= 0 && CmdIndex < kBottoniParola)
        m_vista.bottoni[CmdIndex].enabled = false;
    m_vista.sostituisci(P, larghezza, TestoIns);
    m_vista.seleziona(0, 0);
    // The attached list is subtracted, so the base length stays in the same terms as hole
    // positions.
    m_buchi.setBaseTextLength(static_cast<int>(m_vista.testo.size()) - m_parole.ListLength());
    NextHole();
}

// --- Moving the current hole ----------------------------------------------------------------

void Esercizio::NextHole()
{
    if (m_buchi.tuttiRiempiti())
        return;
    CleanCurrent();
    DoNextHole(m_buchi.CurrentHole());
}

void Esercizio::DoNextHole(int Previous)
{
    m_buchi.spostaCorrente(1);
    correnteCambiata(Previous);
}

void Esercizio::PreviousHole()
{
    if (m_buchi.tuttiRiempiti())
        return;
    CleanCurrent();
    const int p = m_buchi.CurrentHole();
    m_buchi.spostaCorrente(-1);
    correnteCambiata(p);
}

void Esercizio::FirstHole()
{
    if (m_buchi.tuttiRiempiti())
        return;
    CleanCurrent();
    const int p = m_buchi.CurrentHole();
    m_buchi.primoAperto();
    correnteCambiata(p);
}

void Esercizio::correnteCambiata(int Previous)
{
    // ScegliMod runs only when the hole really changed, which it does not when the current hole is
    // the only open one.
    if (m_buchi.CurrentHole() != Previous)
        ScegliMod(Previous);
    ShowCurrent();
}

void Esercizio::CleanCurrent()
{
    // P stays 0 when the current hole is closed, so the caret goes to the start.
    int P = 0;
    const int corrente = m_buchi.CurrentHole();
    if (m_buchi.aperto(corrente)) {
        P = posizioneMostrata(m_buchi.HolePos(corrente));
        m_vista.sostituisci(P, m_buchi.HoleWidth(), m_buchi.StringaBuco());
    }
    m_vista.seleziona(P, 0);
}

void Esercizio::ShowCurrent()
{
    const int corrente = m_buchi.CurrentHole();
    if (m_buchi.aperto(corrente)) {
        const int P = posizioneMostrata(m_buchi.HolePos(corrente));
        m_vista.sostituisci(P, m_buchi.HoleWidth(), m_buchi.marcatore());
        m_vista.seleziona(P - 1, m_buchi.HoleWidth());
    }
    SetInserisciFocus();
}

bool Esercizio::TastoDiNavigazione(int codice)
{
    return codice == kCtrlA || codice == kCtrlS || codice == kCtrlD || codice == kCtrlF;
}

void Esercizio::NavigaConTasto(int codice)
{
    if (codice == kCtrlD || codice == kCtrlF)
        NextHole();
    else if (codice == kCtrlA || codice == kCtrlS)
        PreviousHole();
}

} // namespace lacunetto
