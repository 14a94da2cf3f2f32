/*
 * Holds per-hole arrays of fixed size kMaxBuchi and keeps their positions in step with the text.
 * ControllaFrase records holes while lines are converted, riempiCorrente shifts later positions by
 * each answer's length change, and spostaCorrente walks to the unfilled holes. m_maxHoles caps how
 * many marks become holes.
 */
#include "gapfill/core/buchi.h"

#include <algorithm>

namespace lacunetto {

void Buchi::AzzeraEsercizio(const ImpostazioniEsercizio &impostazioni)
{
    m_holeWidth = impostazioni.DefaultHoleWidth;
    // A hole opens only while m_holeCount <= m_maxHoles, so clamping to kMaxBuchi - 1 keeps every
    // written index within the arrays' last slot, 120.
    m_maxHoles = std::clamp(impostazioni.MaxHoles, 0, kMaxBuchi - 1);
    m_buttonHoleLimit = -1;
    m_listBreakPosition = -1;
    m_buttonBreakPosition = -1;
}

void Buchi::AzzeraBuchi(bool Azzera)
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
}

void Buchi::nessunBuco()
{
    m_holeCount = m_filledCount = m_currentHole = 0;
}

QString Buchi::StringaBuco() const
{
    return QString(m_holeWidth, u'_');
}

QString Buchi::marcatore() const
{
    // As wide as a hole, so it replaces the underscores in place: with width 12 it is '>', 10
    // underscores and '<'.
    return u'>' + QString(m_holeWidth - 2, u'_') + u'<';
}

QString Buchi::ControllaFrase(const QString &CurrentLine, qsizetype lunghezzaTesto)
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
            // 1-based within the whole text: the characters already built plus this line's output
            // before the hole.
            m_holePos[m_holeCount] = static_cast<int>(inizioBuco + lunghezzaTesto + 1);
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

void Buchi::separatore(bool buttonsMode, int posizione)
{
    if (buttonsMode) {
        if (m_buttonHoleLimit < 0) {
            // The hole count at the first separator is the limit: holes with a smaller index get
            // buttons. The -1 sentinel lets only the first separator set it.
            m_buttonHoleLimit = m_holeCount;
            m_buttonBreakPosition = posizione;
        }
    } else if (m_listBreakPosition < 1) {
        m_listBreakPosition = posizione;
    }
}

bool Buchi::aperto(int i) const
{
    // The range is checked before at(), so -1 or any out-of-range index answers false instead of
    // throwing.
    return i >= 0 && i < m_holeCount && m_holePos.at(i) != 0;
}

void Buchi::riempiCorrente(int d, int P, bool SegnaErrati)
{
    // A break after the changed text moves with it: the button break when the current hole is
    // before the limit, the list break when P lies before it.
    if (m_buttonHoleLimit >= 1 && m_currentHole < m_buttonHoleLimit)
        m_buttonBreakPosition += d;
    if (m_listBreakPosition >= 1 && P < m_listBreakPosition)
        m_listBreakPosition += d;
    // Only holes after the current one move. Width 12 and answer "cat" give d = -9, so a later
    // hole at 40 moves to 31.
    for (int i = m_currentHole + 1; i < m_holeCount; ++i) {
        if (m_holePos[i] != 0)
            m_holePos[i] += d;
        if (SegnaErrati && m_wrongPositions[i] != 0)
            m_wrongPositions[i] += d;
    }
    // A zero position marks the hole as filled; aperto and spostaCorrente skip it from now on.
    m_holePos[m_currentHole] = 0;
    ++m_filledCount;
}

void Buchi::segnaErrataCorrente()
{
    m_wrongPositions[m_currentHole] = m_holePos.at(m_currentHole);
}

void Buchi::spostaBottoni(const std::array<int, kBottoniParola> &posto)
{
    for (int &b : m_buttonOfHole)
        if (b > 0)
            b = posto.at(b - 1);
}

void Buchi::spostaCorrente(int verso)
{
    // At most m_holeCount steps: if every hole is filled, it ends back where it began, and with no
    // holes it does nothing, which also avoids a modulo by zero.
    for (int passo = 0; passo < m_holeCount; ++passo) {
        // Adding m_holeCount keeps the sum non-negative when stepping back from hole 0, which
        // wraps to the last hole.
        m_currentHole = (m_currentHole + verso + m_holeCount) % m_holeCount;
        if (m_holePos.at(m_currentHole) != 0)
            break;
    }
}

void Buchi::primoAperto()
{
    // Starting at -1, the first step lands on 0, so hole 0 itself is checked first.
    m_currentHole = -1;
    spostaCorrente(1);
}

} // namespace lacunetto
