#include "esercizio.h"

#include "testolacunetto.h"

#include "randomsource.h"
#include "vbnumbers.h"

#include <QFile>

#include <algorithm>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kInvio = 13;
constexpr int kCtrlA = 1, kCtrlS = 19, kCtrlD = 4, kCtrlF = 6;

std::optional<QByteArray> leggiDaDisco(const QString &percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

Esercizio::Esercizio(const ImpostazioniEsercizio &impostazioni, ServiziEsercizio servizi)
    : m_impostazioni(impostazioni), m_servizi(std::move(servizi))
{
    AzzeraEsercizio();
    AzzeraBuchi(true);
}

QString Esercizio::lang(const char *id) const
{
    return m_servizi.GetLangString ? m_servizi.GetLangString(QString::fromLatin1(id)) : QString();
}

QString Esercizio::StringaBuco() const
{
    return QString(m_holeWidth, u'_');
}

bool Esercizio::buchoAperto(int i) const
{
    return i >= 0 && i < m_holeCount && m_holePos.at(i) != 0;
}

int Esercizio::posizioneMostrata(int pos) const
{
    if (m_listMode && m_listBreakPosition > 0 && pos >= m_listBreakPosition)
        return pos + m_listLength;
    return pos;
}

int Esercizio::bottoniOfferti() const
{
    return std::clamp(m_holesOffered, 0, kBottoniParola);
}

void Esercizio::metti(Fuoco fuoco, int bottone)
{
    m_vista.fuoco = fuoco;
    m_vista.bottoneFuoco = bottone;
}

void Esercizio::setTesto(const QString &testo)
{
    m_vista.testo = testo;
    testoCambiato();
}

// Text1 takes a new text: its selection goes back to the start.
void Esercizio::testoCambiato()
{
    m_vista.selezioneInizio = 0;
    m_vista.selezioneLunghezza = 0;
}

// --- Preparing ------------------------------------------------------------------------------

void Esercizio::AzzeraEsercizio()
{
    m_holeWidth = m_impostazioni.DefaultHoleWidth;
    m_ignoreCase = m_impostazioni.DefaultIgnoreCase;
    m_maxHoles = std::clamp(m_impostazioni.MaxHoles, 0, kMaxBuchi - 1);
    m_buttonHoleLimit = -1;
    m_holesOffered = -1;
    m_listBreakPosition = -1;
    m_buttonBreakPosition = -1;
    m_listLength = 0;
}

void Esercizio::AzzeraBuchi(bool Azzera)
{
    for (int i = 0; i < kMaxBuchi; ++i) {
        m_holeWords[i].clear();
        m_holePos[i] = 0;
        m_wrongPositions[i] = 0;
        if (Azzera) {
            m_answers[i].clear();
            m_buttonOfHole[i] = 0;
        }
    }
    for (BottoneParola &bottone : m_vista.bottoni) {
        bottone.visible = false;
        if (Azzera)
            bottone.caption.clear();
    }
}

bool Esercizio::PreparaLacunetto(bool Azzera)
{
    setTesto({});
    m_vista.titolo.clear();
    AzzeraEsercizio();
    m_holeCount = m_filledCount = m_currentHole = 0;
    m_preparato = false;

    std::optional<QByteArray> contenuto;
    if (!m_currentFile.isEmpty())
        contenuto =
            m_servizi.leggiFile ? m_servizi.leggiFile(m_currentFile) : leggiDaDisco(m_currentFile);
    if (!contenuto)
        return fallita();
    RigheTesto righe(std::move(*contenuto));
    QString CurrentLine;
    if (!righe.prossima(CurrentLine))
        return fallita();
    if (rigaParametro(CurrentLine)) {
        if (m_impostazioni.HandleParameter)
            m_impostazioni.HandleParameter(CurrentLine.mid(5));
        if (!righe.prossima(CurrentLine))
            return fallita();
    }

    AzzeraBuchi(Azzera);
    m_vista.titolo = CurrentLine;
    const bool testoCompleto = m_fullTextShown && !m_testMode;
    QString testo;
    while (righe.prossima(CurrentLine)) {
        const int dopoTesto = static_cast<int>(testo.size()) + 1;
        if (rigaSeparatore(CurrentLine)) {
            if (m_buttonsMode) {
                if (m_buttonHoleLimit < 0) {
                    m_buttonHoleLimit = m_holeCount;
                    m_buttonBreakPosition = dopoTesto;
                }
            } else if (m_listBreakPosition < 1) {
                m_listBreakPosition = dopoTesto;
            }
            continue;
        }
        const QString OutputLine =
            testoCompleto ? RiempiBuchi(CurrentLine) : ControllaFrase(CurrentLine, testo);
        if (testo.size() + OutputLine.size() + kCrLf.size() > kMaxPosizione) {
            setTesto(testo);
            return fallita();
        }
        testo += OutputLine + kCrLf;
    }
    setTesto(testo);

    m_baseTextLength = static_cast<int>(testo.size());
    if (m_buttonsMode || m_listMode)
        m_holesOffered = m_buttonHoleLimit >= 0 ? m_buttonHoleLimit : m_holeCount;
    // There are 22 word buttons; a longer exercise is typed, and stays so for later texts
    // until a mode is chosen again.
    if (m_holeCount > kBottoniParola)
        m_buttonsMode = false;
    m_preparato = true;
    ImpostaModalita();
    PreparaInput(Azzera);
    return true;
}

QString Esercizio::ControllaFrase(const QString &CurrentLine, const QString &testo)
{
    QString OutputLine;
    bool inParola = false;
    qsizetype inizioBuco = 0;
    // Whole runs between marks at a time: a line may be very long.
    for (qsizetype i = 0; i <= CurrentLine.size();) {
        const qsizetype marca = CurrentLine.indexOf(u'#', i);
        const qsizetype fine = marca < 0 ? CurrentLine.size() : marca;
        const QStringView pezzo = QStringView(CurrentLine).sliced(i, fine - i);
        if (inParola)
            m_holeWords[m_holeCount] += pezzo;
        else
            OutputLine += pezzo;
        if (marca < 0)
            break;
        if (inParola) {
            inParola = false;
            ++m_holeCount;
        } else if (m_holeCount <= m_maxHoles) {
            inParola = true;
            inizioBuco = OutputLine.size();
            m_holePos[m_holeCount] = static_cast<int>(inizioBuco + testo.size() + 1);
            OutputLine += StringaBuco();
        }
        i = marca + 1;
    }
    if (inParola) {
        // A mark left open at the end of its line would make a hole nobody can fill: its
        // letters stay as plain text and nothing carries over to the next line.
        OutputLine.truncate(inizioBuco);
        OutputLine += m_holeWords[m_holeCount];
        m_holeWords[m_holeCount].clear();
        m_holePos[m_holeCount] = 0;
    }
    return OutputLine;
}

bool Esercizio::fallita()
{
    // No input stays live: no hole, no word, no button, no answer box.
    m_vista.titolo.clear();
    AzzeraBuchi(true);
    m_holeCount = m_filledCount = m_currentHole = 0;
    m_baseTextLength = static_cast<int>(m_vista.testo.size());
    m_wordList.svuota();
    m_fullWordList.svuota();
    m_vista.inserisci = {};
    metti(Fuoco::Nessuno);
    if (m_servizi.preparazioneFallita)
        m_servizi.preparazioneFallita();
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
    m_vista.inserisci.visible = false;
    m_vista.inserisci.enabled = false;
    if (m_testMode) {
        m_rightCount = m_wrongCount = 0;
    } else {
        mostraConteggi("0010", "0011", QStringLiteral(" "));
    }
    for (Pannello &pannello : m_vista.pannelli)
        pannello.visible = !m_testMode;
    if (m_servizi.mostraModalita)
        m_servizi.mostraModalita();
}

void Esercizio::mostraConteggi(const char *id1, const char *id2, const QString &separatore)
{
    m_vista.pannelli[0].testo = lang(id1) + separatore + QString::number(m_rightCount);
    m_vista.pannelli[1].testo = lang(id2) + separatore + QString::number(m_wrongCount);
}

void Esercizio::MenuAzzera()
{
    m_rightCount = m_wrongCount = 0;
    mostraConteggi("0017", "0018");
}

// --- Input ----------------------------------------------------------------------------------

void Esercizio::PreparaInput(bool Azzera)
{
    if (m_buttonsMode) {
        for (int i = 0; i < bottoniOfferti(); ++i)
            m_vista.bottoni[i].visible = m_vista.bottoni[i].enabled = true;
        // A separator before the first hole offers no button: every hole is typed.
        if (m_buttonHoleLimit == 0 && m_holeCount > 0)
            m_vista.inserisci.visible = m_vista.inserisci.enabled = true;
    } else if (m_holeCount > 0) {
        m_vista.inserisci.visible = m_vista.inserisci.enabled = true;
    }
    // A restart keeps the words offered, unless they were shuffled for something else: the
    // full text (no hole) or the other mode would leave empty buttons or an empty list.
    const bool altroMescolato =
        m_mescolatoPulsanti != m_buttonsMode || m_mescolatoOfferti != m_holesOffered;
    if ((Azzera || altroMescolato) && (m_buttonsMode || m_listMode)) {
        RiempiBottoni();
    } else {
        if (m_vista.bottoni[0].visible)
            metti(Fuoco::Bottone, 0);
        m_wordList = m_fullWordList;
    }
    AttaccaListaLacunetto();
    ShowCurrent();
}

void Esercizio::RiempiBottoni()
{
    std::array<QString, kBottoniParola> prima;
    for (int i = 0; i < kBottoniParola; ++i)
        prima[i] = m_vista.bottoni[i].caption;
    QList<int> buchi;
    for (int i = 0; i < m_holesOffered; ++i)
        buchi.append(i);
    m_wordList.svuota();
    for (int i = 0; i < m_holesOffered; ++i) {
        const int r = m_servizi.random->between(0, static_cast<int>(buchi.size()) - 1);
        const QString parola = parolaOfferta(m_holeWords.at(buchi.at(r)));
        if (m_buttonsMode && i < kBottoniParola)
            m_vista.bottoni[i].caption = parola;
        else if (m_listMode)
            m_wordList.aggiungi(parola);
        buchi.removeAt(r);
    }
    if (m_listMode)
        m_fullWordList = m_wordList;
    if (m_buttonsMode)
        seguiRimescolamento(prima);
    m_mescolatoPulsanti = m_buttonsMode;
    m_mescolatoOfferti = m_holesOffered;
    if (m_vista.bottoni[0].visible)
        metti(Fuoco::Bottone, 0);
    else if (m_vista.inserisci.visible)
        metti(Fuoco::Inserisci);
}

void Esercizio::seguiRimescolamento(const std::array<QString, kBottoniParola> &prima)
{
    // Old button k holds the same word as new button posto[k] - 1 (0: no new button does);
    // repeated words pair up in their order, so each keeps a button of its own. A shuffle of
    // no word (the full text) leaves every button where it was.
    std::array<int, kBottoniParola> posto{};
    std::array<bool, kBottoniParola> preso{};
    for (int k = 0; k < kBottoniParola; ++k) {
        for (int j = 0; j < kBottoniParola; ++j) {
            if (!preso[j] && m_vista.bottoni[j].caption == prima[k]) {
                preso[j] = true;
                posto[k] = j + 1;
                break;
            }
        }
    }
    for (int &b : m_buttonOfHole)
        if (b > 0)
            b = posto.at(b - 1);
}

void Esercizio::AttaccaListaLacunetto()
{
    // Without a prepared text there is no list to show.
    if (!m_listMode || m_listLength > 0 || !m_preparato)
        return;
    // Edited in place: the text keeps its storage from one answer to the next.
    const QString lista = m_wordList.testo();
    QString &t = m_vista.testo;
    if (m_listBreakPosition > 0) {
        t.insert(m_listBreakPosition - 1, kCrLf + kCrLf + lista + kCrLf + kCrLf);
    } else {
        t.truncate(m_baseTextLength);
        t += kCrLf + kCrLf + kCrLf + kCrLf + lista;
    }
    testoCambiato();
    m_listLength = m_wordList.lunghezzaInserita();
}

void Esercizio::StaccaListaLacunetto()
{
    if (!m_listMode || m_listLength == 0)
        return;
    if (m_listBreakPosition > 0)
        m_vista.testo.remove(m_listBreakPosition - 1, m_listLength);
    else
        m_vista.testo.truncate(m_baseTextLength);
    testoCambiato();
    m_listLength = 0;
}

void Esercizio::SetInserisciFocus()
{
    if (m_filledCount >= m_holeCount)
        return;
    if (m_buttonsMode && (m_buttonHoleLimit < 0 || m_currentHole < m_buttonHoleLimit)) {
        const int b = m_buttonOfHole.at(m_currentHole);
        if (b == 0)
            metti(Fuoco::ARight);
        else if (m_vista.bottoni.at(b - 1).enabled)
            metti(Fuoco::Bottone, b - 1);
        return;
    }
    m_vista.inserisci.testo = m_answers.at(m_currentHole);
    m_vista.inserisci.selezionato = true;
    metti(Fuoco::Inserisci);
}

void Esercizio::fuocoDaTesto()
{
    if (m_vista.bottoni[0].enabled && m_vista.bottoni[0].visible)
        metti(Fuoco::Bottone, 0);
    else if (m_vista.inserisci.visible)
        metti(Fuoco::Inserisci);
}

void Esercizio::ScegliMod(int Previous)
{
    if (!m_buttonsMode)
        return;
    const int L = m_buttonHoleLimit;
    if (Previous < L && m_currentHole >= L)
        PassaAInserisci();
    else if (Previous >= L && m_currentHole < L)
        PassaABottoni();
}

void Esercizio::PassaAInserisci()
{
    SalvaStatoBottoni();
    for (int i = 0; i < bottoniOfferti(); ++i)
        m_vista.bottoni[i].visible = false;
    m_vista.inserisci.visible = m_vista.inserisci.enabled = true;
}

void Esercizio::PassaABottoni()
{
    m_vista.inserisci.visible = m_vista.inserisci.enabled = false;
    RecuperaStatoBottoni();
}

void Esercizio::SalvaStatoBottoni()
{
    for (int i = 0; i < bottoniOfferti(); ++i) {
        m_savedButtonVisible[i] = m_vista.bottoni[i].visible;
        m_savedButtonEnabled[i] = m_vista.bottoni[i].enabled;
    }
}

void Esercizio::RecuperaStatoBottoni()
{
    for (int i = 0; i < bottoniOfferti(); ++i) {
        m_vista.bottoni[i].visible = m_savedButtonVisible[i];
        m_vista.bottoni[i].enabled = m_savedButtonEnabled[i];
    }
}

// --- Answering ------------------------------------------------------------------------------

void Esercizio::setTestoInserisci(const QString &testo)
{
    m_vista.inserisci.testo = testo;
    m_vista.inserisci.selezionato = false;
}

bool Esercizio::InserisciKeyPress(int codice)
{
    if (codice == kInvio && m_filledCount < m_holeCount) {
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
    const QString &parola = m_holeWords.at(m_currentHole);
    qsizetype n = parola.size();
    if (parola.startsWith(u'@')) {
        setTestoInserisci(maiuscole(m_vista.inserisci.testo));
        --n;
    }
    const QString risposta = m_vista.inserisci.testo;
    if (risposta.isEmpty() && n > 0) {
        NextHole();
    } else if (m_listMode &&
               (m_listBreakPosition < 1 || m_holePos.at(m_currentHole) < m_listBreakPosition)) {
        controlloLista(risposta, n);
    } else {
        VerificaRisposta(risposta, 0);
    }
}

void Esercizio::controlloLista(const QString &risposta, qsizetype lunghezzaParola)
{
    int trovata = 0;
    if (lunghezzaParola > 0) {
        trovata = m_wordList.LacunettoPosInString(risposta, m_ignoreCase);
        if (trovata == 0) {
            QString testo = lang("0001") + kCrLf + lang("0002") + kCrLf + lang("0003");
            if (!m_ignoreCase)
                testo += kCrLf + lang("0004");
            if (m_servizi.messaggioNonInLista)
                m_servizi.messaggioNonInLista(testo);
            return;
        }
    }
    StaccaListaLacunetto();
    if (VerificaRisposta(risposta, 0) && lunghezzaParola > 0)
        m_wordList.TogliDallaLista(risposta, trovata, m_ignoreCase);
    AttaccaListaLacunetto();
    ShowCurrent();
}

void Esercizio::Command1_Click(int indice)
{
    if (indice < 0 || indice >= kBottoniParola || m_filledCount >= m_holeCount)
        return;
    const BottoneParola &bottone = m_vista.bottoni.at(indice);
    if (!bottone.visible || !bottone.enabled)
        return;
    const int c = m_currentHole;
    if (VerificaRisposta(bottone.caption, indice))
        m_buttonOfHole[c] = indice + 1;
    ShowCurrent();
}

void Esercizio::contaGiusta()
{
    m_rightCount = vb::nextCount(m_rightCount);
}

void Esercizio::contaSbagliata()
{
    m_wrongCount = vb::nextCount(m_wrongCount);
}

bool Esercizio::VerificaRisposta(const QString &TestoIns, int CmdIndex)
{
    if (!buchoAperto(m_currentHole))
        return false;
    if (ParolaGiusta(TestoIns, m_holeWords.at(m_currentHole), m_ignoreCase)) {
        contaGiusta();
        if (!m_testMode) {
            mostraConteggi("0005", "0006");
            if (m_servizi.suono)
                m_servizi.suono(Suono::Giusto);
        }
        RiempiTesto(TestoIns, m_testMode, CmdIndex);
        return true;
    }
    contaSbagliata();
    if (m_testMode) {
        m_wrongPositions[m_currentHole] = m_holePos.at(m_currentHole);
        RiempiTesto(TestoIns, true, CmdIndex);
        return true;
    }
    mostraConteggi("0007", "0008");
    if (m_servizi.suono)
        m_servizi.suono(Suono::Sbagliato);
    return false;
}

void Esercizio::RiempiTesto(const QString &TestoIns, bool SegnaErrati, int CmdIndex)
{
    CleanCurrent();
    const int d = static_cast<int>(TestoIns.size()) - m_holeWidth;
    const int P = posizioneMostrata(m_holePos.at(m_currentHole));
    if (m_buttonHoleLimit >= 1 && m_currentHole < m_buttonHoleLimit)
        m_buttonBreakPosition += d;
    if (m_listBreakPosition >= 1 && P < m_listBreakPosition)
        m_listBreakPosition += d;
    for (int i = m_currentHole + 1; i < m_holeCount; ++i) {
        if (m_holePos[i] != 0)
            m_holePos[i] += d;
        if (SegnaErrati && m_wrongPositions[i] != 0)
            m_wrongPositions[i] += d;
    }
    m_holePos[m_currentHole] = 0;
    if (m_vista.inserisci.visible)
        m_answers[m_currentHole] = TestoIns;
    else if (CmdIndex >= 0 && CmdIndex < kBottoniParola)
        m_vista.bottoni[CmdIndex].enabled = false;
    ++m_filledCount;
    m_vista.testo.replace(P - 1, m_holeWidth, TestoIns);
    testoCambiato();
    m_baseTextLength = static_cast<int>(m_vista.testo.size()) - m_listLength;
    NextHole();
}

// --- Moving the current hole ----------------------------------------------------------------

void Esercizio::NextHole()
{
    if (m_filledCount >= m_holeCount)
        return;
    CleanCurrent();
    DoNextHole(m_currentHole);
}

void Esercizio::DoNextHole(int Previous)
{
    spostaCorrente(1, Previous);
}

void Esercizio::spostaCorrente(int verso, int Previous)
{
    for (int passo = 0; passo < m_holeCount; ++passo) {
        m_currentHole = (m_currentHole + verso + m_holeCount) % m_holeCount;
        if (m_holePos.at(m_currentHole) != 0)
            break;
    }
    if (m_currentHole != Previous)
        ScegliMod(Previous);
    ShowCurrent();
}

void Esercizio::PreviousHole()
{
    if (m_filledCount >= m_holeCount)
        return;
    CleanCurrent();
    spostaCorrente(-1, m_currentHole);
}

void Esercizio::FirstHole()
{
    if (m_filledCount >= m_holeCount)
        return;
    CleanCurrent();
    const int p = m_currentHole;
    m_currentHole = -1;
    DoNextHole(p);
}

void Esercizio::CleanCurrent()
{
    int P = 0;
    if (buchoAperto(m_currentHole)) {
        P = posizioneMostrata(m_holePos.at(m_currentHole));
        m_vista.testo.replace(P - 1, m_holeWidth, StringaBuco());
    }
    m_vista.selezioneInizio = P;
    m_vista.selezioneLunghezza = 0;
}

void Esercizio::ShowCurrent()
{
    if (buchoAperto(m_currentHole)) {
        const int P = posizioneMostrata(m_holePos.at(m_currentHole));
        const QString marcatore = u'>' + QString(m_holeWidth - 2, u'_') + u'<';
        m_vista.testo.replace(P - 1, m_holeWidth, marcatore);
        m_vista.selezioneInizio = P - 1;
        m_vista.selezioneLunghezza = m_holeWidth;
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
