/*
 * Runs one exercise window's rules without widgets: a task is set up as a row or a table, the five
 * answer boxes are filled, and clicks or switch presses are judged. Each judgement updates the
 * faces, the counts and which controls take input. The pattern lives in the shared Battolo
 * (PatternColor, PatternShape, NextPosition), which each task rewrites, while this class keeps the
 * cells, their visibility and the boxes. The constructor runs carica, attivazione starts the first
 * task, and after a completed task only BottoneAvanti_Click starts the next.
 */
#include "rhythm/core/esercizio.h"

#include "randomsource.h"
#include "vbnumbers.h"

#include <algorithm>

namespace battolo {

namespace {

// The random boxes number their colours in another order than the elements do.
long long coloreCasuale(int k)
{
    // Compared with Battolo::coloreElemento, red and yellow swap codes; the four colours are the
    // same.
    constexpr std::array<long long, 4> colori{kGiallo, kRosso, kVerde, kBlu};
    return colori.at(static_cast<std::size_t>(k - 1));
}

// One step further along a cycle of four codes from `primo` to `primo` + 3.
int avanza(int k, int passo, int primo)
{
    // For example avanza(4, 2, 1) gives 6, which is past 4, so 2; one subtraction is enough while
    // passo is at most 4.
    k += passo;
    return k > primo + 3 ? k - 4 : k;
}

} // namespace

Esercizio::Esercizio(Battolo &stato, int numero)
    : m_stato(stato), m_numero(std::clamp(numero, 1, 4)),
      m_celle(static_cast<std::size_t>(m_numero == 1   ? 10
                                       : m_numero == 4 ? 9
                                                       : 11)),
      m_visibili(m_celle.size(), true)
{
    carica();
}

void Esercizio::carica()
{
    m_cursore = -1;
    m_caselleAttive = true;
    m_avantiAttivo = false;
    m_contenta = false;
    m_testoEsatti = QStringLiteral("quantiesatti");
    m_testoErrati = QStringLiteral("quantierrati");
}

void Esercizio::attivazione()
{
    m_testoEsatti = QStringLiteral("0");
    m_testoErrati = QStringLiteral("0");
    NewTask();
}

int Esercizio::elementoDellaCella(int i) const
{
    // FormEs3 caps i % 4 + 1 at 3, so cells 2 and 3 of each group of four both show C; cell 7
    // gives 4, which is capped to 3.
    switch (m_numero) {
    case 1:
        return i % 2 + 1;
    case 2:
        return i % 3 + 1;
    default:
        return std::min(i % 4 + 1, 3);
    }
}

Elemento Esercizio::elemento(int e) const
{
    const auto k = static_cast<std::size_t>(e);
    return {m_stato.PatternColor.at(k), m_stato.PatternShape.at(k)};
}

void Esercizio::NewTask()
{
    if (tabella())
        preparaTabella();
    else
        preparaFila();
    RiempiBottoni();
}

void Esercizio::preparaFila()
{
    RandomSource &r = m_stato.random();
    // Everything is redrawn, background included, until daRifare is false.
    do {
        m_sfondo = m_stato.CaricaColori(Variante::Esercizio);
        for (int i = 0; i < celle(); ++i)
            m_visibili[static_cast<std::size_t>(i)] = i < primaDaTrovare();
        m_stato.NextPosition = primaDaTrovare();
        for (int e = 1; e <= elementi(); ++e)
            m_stato.PatternColor.at(static_cast<std::size_t>(e)) =
                Battolo::coloreElemento(r.between(1, 4));
        for (int e = 1; e <= elementi(); ++e)
            m_stato.PatternShape.at(static_cast<std::size_t>(e)) = r.between(0, 3);
    } while (daRifare());
    for (int i = 0; i < celle(); ++i)
        m_celle[static_cast<std::size_t>(i)] = elemento(elementoDellaCella(i));
}

// Two equal elements where the pattern needs them different: A B in FormEs1, A and C
// elsewhere (A B A would read as a pattern of two).
bool Esercizio::daRifare() const
{
    // Outside FormEs1, A = B or B = C is kept; only A = C is redrawn.
    return m_numero == 1 ? elemento(1) == elemento(2) : elemento(1) == elemento(3);
}

void Esercizio::preparaTabella()
{
    RandomSource &r = m_stato.random();
    m_sfondo = m_stato.CaricaColori(Variante::Esercizio);
    std::fill(m_visibili.begin(), m_visibili.end(), true);
    // Three different colours in the cycle red, yellow, green, blue: the second one or two
    // steps after the first, the third right after the second.
    int k = r.between(1, 4);
    m_stato.PatternColor[1] = Battolo::coloreElemento(k);
    // For example a first colour 4 (blue) and a step of 2 give 6 - 4 = 2 (yellow), then 3 (green).
    k = avanza(k, r.between(1, 2), 1);
    m_stato.PatternColor[2] = Battolo::coloreElemento(k);
    k = avanza(k, 1, 1);
    m_stato.PatternColor[3] = Battolo::coloreElemento(k);
    // Three different shapes: two steps, then one.
    k = r.between(0, 3);
    m_stato.PatternShape[1] = k;
    k = avanza(k, 2, 0);
    m_stato.PatternShape[2] = k;
    k = avanza(k, 1, 0);
    m_stato.PatternShape[3] = k;
    // Either way, each colour and each shape appears in exactly three cells.
    const bool colonneDiColore = r.between(1, 2) == 1;
    for (int riga = 0; riga < 3; ++riga)
        for (int colonna = 0; colonna < 3; ++colonna) {
            const int colore = colonneDiColore ? colonna : riga;
            const int forma = colonneDiColore ? riga : colonna;
            m_celle[static_cast<std::size_t>(3 * riga + colonna)] = {
                m_stato.PatternColor.at(static_cast<std::size_t>(colore + 1)),
                m_stato.PatternShape.at(static_cast<std::size_t>(forma + 1))};
        }
    // Element 4 is the hidden cell's element, which RiempiBottoni places in one box and
    // Label3_Click compares with.
    m_hiddenCell = r.between(0, 8);
    m_visibili[static_cast<std::size_t>(m_hiddenCell)] = false;
    m_stato.PatternColor[4] = cella(m_hiddenCell).colore;
    m_stato.PatternShape[4] = cella(m_hiddenCell).forma;
}

std::array<int, 3> Esercizio::disposizione(int a)
{
    // For example a = 3 gives b = 1 and c = 7 - 5 = 2; for every a in 0..4 the three boxes differ
    // and stay in 0..4.
    int b = a + 2;
    int c = b + 2;
    if (b > 4)
        b -= 4;
    if (c > 4)
        c -= 5;
    return {a, b, c};
}

std::array<int, 2> Esercizio::coppia(int a, int b)
{
    // Equal draws move A one box on, with 4 wrapping to 0: (4, 4) puts A in 0 and B in 4.
    if (b == a)
        a = a + 1 == 5 ? 0 : a + 1;
    return {a, b};
}

void Esercizio::RiempiBottoni()
{
    RandomSource &r = m_stato.random();
    std::vector<int> scelte;
    if (tabella()) {
        scelte = {r.between(0, 4)};
        m_caselle.at(static_cast<std::size_t>(scelte[0])) = elemento(4);
    } else if (m_numero == 1) {
        const int a = r.between(0, 4);
        const auto ab = coppia(a, r.between(0, 4));
        scelte.assign(ab.begin(), ab.end());
    } else {
        const auto abc = disposizione(r.between(0, 4));
        scelte.assign(abc.begin(), abc.end());
    }
    if (!tabella())
        for (std::size_t e = 0; e < scelte.size(); ++e)
            m_caselle.at(static_cast<std::size_t>(scelte[e])) = elemento(static_cast<int>(e) + 1);
    // Random boxes may by chance show a correct element, and since answers are compared by value
    // such a box is accepted too.
    casualiTranne(scelte);
}

void Esercizio::casualiTranne(const std::vector<int> &scelte)
{
    RandomSource &r = m_stato.random();
    for (int i = 0; i < kCaselle; ++i) {
        if (std::find(scelte.begin(), scelte.end(), i) != scelte.end())
            continue;
        Elemento &e = m_caselle[static_cast<std::size_t>(i)];
        e.forma = r.between(0, 3);
        e.colore = coloreCasuale(r.between(1, 4));
    }
}

Esito Esercizio::Label3_Click(int i)
{
    if (!m_caselleAttive || i < 0 || i >= kCaselle)
        return Esito::Ignorato;
    m_cursore = -1;
    if (tabella()) {
        if (casella(i) != elemento(4)) {
            sbagliato();
            return Esito::Sbagliato;
        }
        m_visibili[static_cast<std::size_t>(m_hiddenCell)] = true;
        completa();
        return Esito::Completo;
    }
    if (casella(i) != cella(m_stato.NextPosition)) {
        sbagliato();
        return Esito::Sbagliato;
    }
    giusto();
    // For example in FormEs1, answering cell 9 raises NextPosition to 10, the cell count, and
    // completes the task.
    if (m_stato.NextPosition < celle())
        return Esito::Giusto;
    completa();
    return Esito::Completo;
}

// The next cell shows and the elements move to new boxes; no sound until the row is whole.
void Esercizio::giusto()
{
    m_visibili[static_cast<std::size_t>(m_stato.NextPosition)] = true;
    ++m_stato.NextPosition;
    RiempiBottoni();
    m_contenta = true;
}

// The boxes stay as they are, so the child may try again.
void Esercizio::sbagliato()
{
    m_contenta = false;
    m_stato.PlayWrongSound();
    m_stato.contaErrato();
    m_testoErrati = vb::str(m_stato.WrongCount);
}

void Esercizio::completa()
{
    m_contenta = true;
    m_stato.contaEsatto();
    m_stato.PlayRightSound();
    m_testoEsatti = vb::str(m_stato.RightCount);
    // The boxes stay off until BottoneAvanti_Click, so no answer counts between tasks.
    m_avantiAttivo = true;
    m_caselleAttive = false;
}

void Esercizio::BottoneAvanti_Click()
{
    if (!m_avantiAttivo)
        return;
    m_avantiAttivo = false;
    m_caselleAttive = true;
    NewTask();
}

void Esercizio::Space()
{
    if (m_caselleAttive)
        m_cursore = (m_cursore + 1) % kCaselle;
}

Esito Esercizio::Enter()
{
    // A framed box goes through the same checks as a click, including the check for disabled
    // boxes.
    return m_cursore < 0 ? Esito::Ignorato : Label3_Click(m_cursore);
}

void Esercizio::MenuAzzera_Click()
{
    m_testoEsatti = QStringLiteral("0");
    m_testoErrati = QStringLiteral("0");
    m_stato.azzeraConteggi();
}

} // namespace battolo
