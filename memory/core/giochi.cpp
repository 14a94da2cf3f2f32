/*
 * Holds the rules of the two memory games over the shared Vascorel2 state. Gioco keeps a slot
 * permutation, draws archives and pictures, and updates the right and wrong counts together with
 * their sounds. GiocoRicorda shows one target, then offers it among distinct distractors;
 * GiocoSequenza shows n distinct pictures and wants them clicked in order, showing them again
 * after a mistake. Each round calls GeneraEsercizio, then fineVisualizzazione to shuffle and open
 * the choice, and only then does clic give answers.
 */
#include "memory/core/giochi.h"

#include "memory/core/vascorel2.h"

#include "randomsource.h"
#include "vbmath.h"
#include "vbnumbers.h"

#include <algorithm>

namespace vascorel2 {

namespace {

// A whole number 1..m from one draw.
int draw(RandomSource &random, int m)
{
    // With next() = 0.37 and m = 10, intPart(3.7) is 3, and adding 1 gives 4.
    return static_cast<int>(vb::intPart(random.next() * m)) + 1;
}

} // namespace

QList<int> ScombiccheraPosti(RandomSource &random, int n)
{
    // -1 marks a free place.
    QList<int> posti(n, -1);
    for (int slot = 0; slot < n; ++slot) {
        // A taken place is passed over, moving on and wrapping: with n = 4, slot 0 draws place 2,
        // slot 1 draws 2 and moves to 3, slot 2 draws 3 and wraps to 0, slot 3 takes 1, giving {2,
        // 3, 0, 1}. A free place always remains while slot < n, so the probe ends.
        int j = draw(random, n) - 1;
        while (posti[j] != -1)
            j = (j + 1) % n;
        posti[j] = slot;
    }
    return posti;
}

Gioco::Gioco(Vascorel2 &stato, int n) : m_stato(stato), m_n(n)
{
    // The permutation is the identity until the first shuffle.
    for (int i = 0; i < n; ++i)
        m_posti.append(i);
}

void Gioco::azzeraConteggi()
{
    m_stato.RightCount = 0;
    m_stato.WrongCount = 0;
}

int Gioco::disegnaImmagine()
{
    return draw(m_stato.random(), Vascorel2::kPicturesPerArchive);
}

void Gioco::disegnaArchivio()
{
    // Either an archive from 1 to kArchives or the chosen one.
    ExerciseArchive = m_stato.UseAllArchives ? draw(m_stato.random(), Vascorel2::kArchives)
                                             : m_stato.ArchiveNumber;
}

void Gioco::mescola()
{
    m_posti = ScombiccheraPosti(m_stato.random(), m_n);
}

int Gioco::sceltaDopo(int slot) const
{
    // Walks the places after slot, wrapping, and returns the index of the item placed there if it
    // can be chosen: with {2, 3, 0, 1} and slot 1, place 2 belongs to index 0. passo = m_n comes
    // back to slot itself last; -1 when nothing can be chosen.
    for (int passo = 1; passo <= m_n; ++passo) {
        const int i = m_posti.indexOf((slot + passo) % m_n);
        if (i >= 0 && sceglibile(i))
            return i;
    }
    return -1;
}

void Gioco::caricamento()
{
    RepeatFlag = false;
    azzeraConteggi();
}

void Gioco::contaGiusto()
{
    m_stato.suoni.PlayRightSound();
    m_stato.RightCount = vb::nextCount(m_stato.RightCount);
}

void Gioco::contaSbagliato()
{
    m_stato.WrongCount = vb::nextCount(m_stato.WrongCount);
    m_stato.suoni.PlayWrongSound();
}

GiocoRicorda::GiocoRicorda(Vascorel2 &stato, int n) : Gioco(stato, n) {}

void GiocoRicorda::GeneraEsercizio()
{
    RepeatFlag = false;
    disegnaArchivio();
    TargetNumber = disegnaImmagine();
    // The choice stays closed until fineVisualizzazione.
    m_stato_ = Stato::Showing;
}

void GiocoRicorda::fineVisualizzazione()
{
    mescola();
    // After a wrong answer the same distractors are kept; only their places are shuffled again.
    if (!RepeatFlag) {
        // Each of the n() - 1 distractors is drawn again until it differs from the target and from
        // the earlier ones, so an archive needs at least n() pictures for the loop to end.
        for (int k = 0; k < n() - 1; ++k) {
            const auto usato = [&](int p) {
                return p == TargetNumber || std::find(Distractor.begin(), Distractor.begin() + k,
                                                      p) != Distractor.begin() + k;
            };
            do {
                Distractor[k] = disegnaImmagine();
            } while (usato(Distractor[k]));
        }
    }
    m_stato_ = Stato::Choosing;
}

bool GiocoRicorda::sceglibile(int i) const
{
    return m_stato_ == Stato::Choosing && i >= 0 && i < n();
}

Esito GiocoRicorda::clic(int i)
{
    if (!sceglibile(i))
        return Esito::Nulla;
    // Index 0 is the target; its place on screen comes from the permutation.
    if (i == 0) {
        contaGiusto();
        m_stato_ = Stato::Solved;
        return Esito::Giusto;
    }
    contaSbagliato();
    RepeatFlag = true;
    // A wrong answer returns to the showing phase with the same target, and RepeatFlag keeps the
    // distractors.
    m_stato_ = Stato::Showing;
    return Esito::Sbagliato;
}

GiocoSequenza::GiocoSequenza(Vascorel2 &stato, int n) : Gioco(stato, n) {}

void GiocoSequenza::GeneraEsercizio()
{
    NextPosition = 0;
    // On a repeat the same pictures are kept; only NextPosition is reset.
    if (!RepeatFlag) {
        disegnaArchivio();
        for (int k = 0; k < n(); ++k) {
            const auto begin = SequencePictures.begin();
            do {
                SequencePictures[k] = disegnaImmagine();
            } while (std::find(begin, begin + k, SequencePictures[k]) != begin + k);
        }
    }
    m_fase = Fase::Display;
}

void GiocoSequenza::fineVisualizzazione()
{
    mescola();
    m_fase = Fase::Answer;
}

bool GiocoSequenza::sceglibile(int i) const
{
    return m_fase == Fase::Answer && i >= 0 && i < n() && !spostata(i);
}

Esito GiocoSequenza::clic(int i)
{
    if (!sceglibile(i))
        return Esito::Nulla;
    // Items must be clicked in index order, 0 to n() - 1.
    if (i == NextPosition) {
        contaGiusto();
        if (++NextPosition == n())
            m_fase = Fase::Complete;
        return Esito::Giusto;
    }
    RepeatFlag = true;
    contaSbagliato();
    // With RepeatFlag set, the same sequence is shown again from position 0.
    GeneraEsercizio();
    return Esito::Sbagliato;
}

void GiocoSequenza::avanti()
{
    // Clearing the flag makes GeneraEsercizio draw a new archive and new pictures.
    RepeatFlag = false;
    GeneraEsercizio();
}

} // namespace vascorel2
