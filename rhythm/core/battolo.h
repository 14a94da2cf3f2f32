#pragma once

#include "numbers/sounds/modulocolorisuoni.h"

#include <QString>

#include <array>

class RandomSource;
class SoundSink;

namespace battolo {

// Shape codes, as the shape control numbers its kinds.
enum Forma { Rettangolo = 0, Quadrato = 1, Ovale = 2, Cerchio = 3 };

// A coloured shape: a colour &HBBGGRR and a shape code 0..3.
struct Elemento
{
    long long colore = 0;
    int forma = Rettangolo;
    friend bool operator==(const Elemento &, const Elemento &) = default;
};

// The four solid colours of the exercise shapes.
constexpr long long kRosso = 0xFF;
constexpr long long kGiallo = 0xFFFF;
constexpr long long kVerde = 0xC000;
constexpr long long kBlu = 0xFF0000;

// Which colour table a window draws its background from.
enum class Variante { Esercizio, Titolo };

// A message box as the window layer shows it.
struct Messaggio
{
    QString testo;
    int stile = 0;
    QString titolo;
};

// The program-wide state every window reads and writes, with the praise and error sounds and
// the background tables. All zero when the program starts.
class Battolo
{
public:
    // `random` and `sink` must outlive the state.
    Battolo(RandomSource &random, SoundSink &sink, QString programFolder);
    Q_DISABLE_COPY_MOVE(Battolo)

    RandomSource &random() const { return m_random; }

    // Completed tasks and wrong answers; they stop at 32767.
    int RightCount = 0;
    int WrongCount = 0;
    // Entries 1 to 4 (0 is unused): the task's element colours and shapes; in the table
    // exercise entry 4 is the hidden cell.
    std::array<long long, 5> PatternColor{};
    std::array<int, 5> PatternShape{};
    int NextPosition = 0;

    void contaEsatto();
    void contaErrato();
    void azzeraConteggi();

    // The colour of element code k (1 red, 2 yellow, 3 green, 4 blue).
    static long long coloreElemento(int k);
    // The 18-entry background tables, entry 1 first. Repeated values weight the draw.
    static const std::array<long long, 18> &tabellaColori(Variante v);
    // A new background: one random entry of the window's table.
    long long CaricaColori(Variante v);

    // One of si1.wav to si4.wav at random, always: the program has no sound switch.
    void PlayRightSound();
    void PlayWrongSound();

private:
    // The program has no sound switch: its sounds are always on.
    static constexpr bool kSuoniSempre = true;

    RandomSource &m_random;
    ModuloColoriSuoni m_suoni;
};

Messaggio messaggioCrediti();
Messaggio domandaUscita();
Messaggio domandaMenu();

} // namespace battolo
