#pragma once

#include "gapfill/core/esercizio.h"

#include "randomsource.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace lacunetto {

// Where a run of actions takes its choices: a seeded generator in the property test, the
// input's bytes in the fuzz target.
class Scelte
{
public:
    virtual ~Scelte() = default;
    // A whole number from 0 to n - 1 (n >= 1).
    virtual int fino(int n) = 0;
    virtual bool finite() const = 0;
};

// Drives an exercise over one text file with chosen actions and checks after every step what
// the exercise shows and records against a model of its own, built from the file by a
// separate reading: the displayed text rebuilt from the file's pieces, every position, the
// counts, the list, which input is live.
class Simulazione
{
public:
    Simulazione(const QByteArray &file, Scelte &scelte, unsigned semeCasuale);
    ~Simulazione();

    // The first check, after opening the file in a chosen mode; then one action a step.
    // A broken rule comes back as a message naming the step.
    std::optional<QString> apri();
    std::optional<QString> passo();
    int passi() const { return m_passi; }

    // A text file from the choices: title, optional "#PAR=" line, holes with accents,
    // "@" words, empty and two-word words, separators, open marks, CR LF or LF.
    static QByteArray testoCasuale(Scelte &scelte);

private:
    struct Pezzo
    {
        QString testo; // plain text, or the hole's word as written (with its "@")
        int buco = -1; // the hole's index, -1 for plain text
    };
    struct Riga
    {
        QList<Pezzo> pezzi;
    };

    void leggiFile();
    std::optional<QString> preparato(bool Azzera);
    QString rispostaScelta(int buco);
    void scrivi(const QString &risposta);
    void premi(int bottone);
    bool giudica(const QString &risposta);
    int cerca(const QString &risposta) const;
    void togli(const QString &risposta, int posizione);
    QList<int> mescola(int offerti);
    bool uguali(const QString &a, const QString &b) const;
    void avanti(int verso);
    void primoAperto();
    bool tuttiRiempiti() const;
    std::optional<QString> controlla(const QString &azione);
    QString testoBaseAtteso(QList<int> *posizioni, int *interruzione) const;
    bool giusta(const QString &risposta, const QString &parola) const;
    bool bottoniVivi() const;
    bool primaDellaLista(int buco) const;

    QByteArray m_file;
    Scelte &m_scelte;
    ScriptedRandom m_nessuno{{}};
    ClockRandom m_random;
    ClockRandom m_gemello; // the same draws, replayed by the model
    ImpostazioniEsercizio m_impostazioni;
    std::unique_ptr<Esercizio> m_esercizio;
    int m_passi = 0;
    int m_messaggi = 0; // not-in-list messages expected

    // What the file holds, read apart from the exercise.
    bool m_leggibile = false;
    QString m_titolo;
    QList<Riga> m_righe;
    int m_rigaInterruzione = -1; // body lines before the first separator, -1 without one
    int m_buchiPrima = 0;        // holes before the first separator
    QStringList m_parole;        // by hole
    QString m_resto;             // the text kept when reading stops at the length limit

    // The model of the exercise's state.
    bool m_pulsanti = true, m_lista = false, m_verifica = false, m_ignora = true;
    bool m_pulsantiLettura = true; // buttons mode while the text was read
    bool m_fuori = false;          // the worksheet took the list and the marker out
    int m_corrente = 0;
    QList<std::optional<QString>> m_riempiti; // by hole: the accepted answer
    QList<bool> m_errati;                     // by hole: a wrong answer in test mode
    QStringList m_voci;                       // list entries in the exercise's order
    QStringList m_vociComplete;               // the list as shuffled
    QStringList m_captions;                   // the offered buttons' captions
    QStringList m_bottoniLiberi;              // captions of the offered buttons not yet used
    int m_messaggiVisti = 0;
    int m_giuste = 0, m_sbagliate = 0;
};

} // namespace lacunetto
