#pragma once

#include "rhythm/core/battolo.h"

#include <QString>

#include <array>
#include <vector>

namespace battolo {

// What a click on an answer box did.
enum class Esito { Ignorato, Giusto, Sbagliato, Completo };

// The rules of one exercise window, without widgets: the row of FormEs1 (A B), FormEs2
// (A B C) or FormEs3 (A B C C), or the three-by-three table of FormEs4; the five answer
// boxes, the faces, the "avanti" button and the count texts. The window shows this state
// after every event.
class Esercizio
{
public:
    static constexpr int kCaselle = 5;

    // 1 <= numero <= 4; `stato` must outlive the rules.
    Esercizio(Battolo &stato, int numero);

    int numero() const { return m_numero; }
    bool tabella() const { return m_numero == 4; }
    // Cells of the row (10, 11, 11) or of the table (9).
    int celle() const { return static_cast<int>(m_celle.size()); }
    // The first hidden cell of a row at the start of a task: 3 in FormEs1, else 5.
    int primaDaTrovare() const { return m_numero == 1 ? 3 : 5; }

    // The window as it loads: boxes enabled, "avanti" disabled, the sad face, the design texts.
    void carica();
    // Activation: both count texts "0" (the counts stay), then a new task.
    void attivazione();
    void NewTask();
    void RiempiBottoni();
    // A click in answer box i (0..4); ignored while the boxes are disabled.
    Esito Label3_Click(int i);
    void BottoneAvanti_Click();
    // "Azzera conteggio": both counts and texts to 0; the task goes on.
    void MenuAzzera_Click();
    // The switches, while the boxes take answers: Space frames the next box, left to right and
    // round again; Enter answers with the framed box. Any answer hides the frame.
    void Space();
    Esito Enter();

    const Elemento &cella(int i) const { return m_celle.at(static_cast<std::size_t>(i)); }
    bool cellaVisibile(int i) const { return m_visibili.at(static_cast<std::size_t>(i)); }
    const Elemento &casella(int i) const { return m_caselle.at(static_cast<std::size_t>(i)); }
    bool caselleAttive() const { return m_caselleAttive; }
    bool avantiAttivo() const { return m_avantiAttivo; }
    // The smiling face shows, the sad one is hidden; or the other way round.
    bool contenta() const { return m_contenta; }
    long long sfondo() const { return m_sfondo; }
    const QString &testoEsatti() const { return m_testoEsatti; }
    const QString &testoErrati() const { return m_testoErrati; }
    // The box the switches' frame is on; -1 when it is hidden.
    int cursore() const { return m_cursore; }
    // The table's hidden cell, 0..8 (row by row).
    int HiddenCell() const { return m_hiddenCell; }

    // Which element (1 A, 2 B, 3 C) row cell i shows.
    int elementoDellaCella(int i) const;
    // FormEs2 and FormEs3: the boxes of A, B and C when A's box is a (0..4).
    static std::array<int, 3> disposizione(int a);
    // FormEs1: the boxes of A and B from two draws a and b (0..4).
    static std::array<int, 2> coppia(int a, int b);

private:
    int elementi() const { return m_numero == 1 ? 2 : 3; }
    Elemento elemento(int e) const;
    void preparaFila();
    void preparaTabella();
    bool daRifare() const;
    // The boxes not in `scelte` take a random shape, then a random colour.
    void casualiTranne(const std::vector<int> &scelte);
    void giusto();
    void sbagliato();
    void completa();

    Battolo &m_stato;
    int m_numero;
    std::vector<Elemento> m_celle;
    std::vector<bool> m_visibili;
    std::array<Elemento, kCaselle> m_caselle{};
    bool m_caselleAttive = true;
    bool m_avantiAttivo = false;
    bool m_contenta = false;
    long long m_sfondo = 0xFFFF00;
    QString m_testoEsatti;
    QString m_testoErrati;
    int m_hiddenCell = 0;
    int m_cursore = -1;
};

} // namespace battolo
