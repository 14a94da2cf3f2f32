#pragma once

#include "gapfill/core/impostazioniesercizio.h"
#include "gapfill/core/vistaesercizio.h"

#include <QString>

#include <array>

namespace lacunetto {

// The holes of the prepared text: each hole's word and place, the answers given, the current
// hole, and where the separator line stood. Nothing here knows the shown text or the modes.
//
// Positions are 1-based indices into the text without the word list, CR LF counting two; a
// filled hole's position is 0. Unfilled holes have increasing positions in index order.
class Buchi
{
public:
    static constexpr int kMaxBuchi = 121; // hole indices 0 to 120

    // A new preparation: the hole width and the last hole index from the settings, no
    // separator recorded.
    void AzzeraEsercizio(const ImpostazioniEsercizio &impostazioni);
    // Forgets every hole's word, place and wrong answer; Azzera also the typed answers and
    // the buttons that filled holes.
    void AzzeraBuchi(bool Azzera);
    // No hole, none filled, the first current.
    void nessunBuco();

    QString StringaBuco() const;
    // The current hole as drawn: ">", underscores and "<", as wide as a hole.
    QString marcatore() const;
    int HoleWidth() const { return m_holeWidth; }

    // Converts one body line, recording its holes; `lunghezzaTesto` is the length of the text
    // built so far.
    QString ControllaFrase(const QString &CurrentLine, qsizetype lunghezzaTesto);
    // A separator line standing at `posizione`: in buttons mode the holes before it get
    // buttons, otherwise the word list goes there. Only the first one counts.
    void separatore(bool buttonsMode, int posizione);
    void setBaseTextLength(int lunghezza) { m_baseTextLength = lunghezza; }

    bool aperto(int i) const;
    bool tuttiRiempiti() const { return m_filledCount >= m_holeCount; }
    // The current hole takes an answer `d` characters longer than a hole (shorter when
    // negative); it is shown at P. Every later position follows, the wrong answers' too when
    // `SegnaErrati`.
    void riempiCorrente(int d, int P, bool SegnaErrati);
    // In test mode a wrong answer is remembered where it goes.
    void segnaErrataCorrente();
    void setAnswer(int i, const QString &risposta) { m_answers.at(i) = risposta; }
    void setButtonOfHole(int i, int bottone) { m_buttonOfHole.at(i) = bottone; }
    // After a shuffle: a hole filled by button b - 1 is now filled by button posto[b - 1] - 1.
    void spostaBottoni(const std::array<int, kBottoniParola> &posto);

    // Steps the current hole by verso (1 or -1), wrapping, to the next unfilled one.
    void spostaCorrente(int verso);
    // The first unfilled hole becomes current.
    void primoAperto();

    int HoleCount() const { return m_holeCount; }
    int FilledCount() const { return m_filledCount; }
    int CurrentHole() const { return m_currentHole; }
    int ButtonHoleLimit() const { return m_buttonHoleLimit; }
    int ButtonBreakPosition() const { return m_buttonBreakPosition; }
    int ListBreakPosition() const { return m_listBreakPosition; }
    int BaseTextLength() const { return m_baseTextLength; }
    const QString &HoleWord(int i) const { return m_holeWords.at(i); }
    int HolePos(int i) const { return m_holePos.at(i); }
    const QString &Answer(int i) const { return m_answers.at(i); }
    int WrongPosition(int i) const { return m_wrongPositions.at(i); }
    int ButtonOfHole(int i) const { return m_buttonOfHole.at(i); }

private:
    int m_maxHoles = 120;
    int m_holeWidth = 12;
    std::array<QString, kMaxBuchi> m_holeWords;
    std::array<int, kMaxBuchi> m_holePos{};
    std::array<QString, kMaxBuchi> m_answers;
    std::array<int, kMaxBuchi> m_wrongPositions{};
    std::array<int, kMaxBuchi> m_buttonOfHole{}; // by hole: 1 + the button that filled it
    int m_holeCount = 0;
    int m_filledCount = 0;
    int m_currentHole = 0;
    int m_buttonHoleLimit = -1;
    int m_buttonBreakPosition = -1;
    int m_listBreakPosition = -1;
    int m_baseTextLength = 0;
};

} // namespace lacunetto
