#pragma once

#include "gapfill/core/esercizio.h"

#include "randomsource.h"
#include "textcodec.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace lacunetto {

// An exercise over files held in memory, scripted draws and recorders for what it sends out.
// Language texts come back as "[id]" so that tests see which id was used.
struct EsercizioDiProva
{
    explicit EsercizioDiProva(QList<float> estrazioni = {})
        : random(std::move(estrazioni)), esercizio(impostazioni, servizi())
    {
        impostazioni.HandleParameter = [this](const QString &valore) { parametri.append(valore); };
    }

    ServiziEsercizio servizi()
    {
        ServiziEsercizio s;
        s.random = &random;
        s.GetLangString = [](const QString &id) { return u'[' + id + u']'; };
        s.leggiFile = [this](const QString &percorso) -> std::optional<QByteArray> {
            if (!file.contains(percorso))
                return std::nullopt;
            return file.value(percorso);
        };
        s.suono = [this](Suono suono) { suoni.append(suono); };
        s.messaggioNonInLista = [this](const QString &testo) { messaggi.append(testo); };
        s.mostraModalita = [this] { ++modalitaApplicate; };
        s.preparazioneFallita = [this] { ++fallimenti; };
        return s;
    }

    // Lines joined by CR LF, as a teacher's editor writes them.
    static QByteArray righe(const QStringList &righe)
    {
        return textcodec::toWindows1252(righe.join(QStringLiteral("\r\n")) +
                                        QStringLiteral("\r\n"));
    }

    bool apri(const QByteArray &contenuto, ModoInput modo = ModoInput::Pulsanti)
    {
        file.insert(QStringLiteral("testo.txt"), contenuto);
        esercizio.setCurrentFile(QStringLiteral("testo.txt"));
        esercizio.setModoInput(modo);
        return esercizio.PreparaLacunetto(true);
    }

    // Types an answer in the answer box and presses Enter.
    void scrivi(const QString &risposta)
    {
        esercizio.setTestoInserisci(risposta);
        esercizio.InserisciKeyPress(13);
    }

    const VistaEsercizio &vista() const { return esercizio.vista(); }

    ImpostazioniEsercizio impostazioni;
    ScriptedRandom random;
    QHash<QString, QByteArray> file;
    QList<Suono> suoni;
    QStringList messaggi;
    QStringList parametri;
    int modalitaApplicate = 0;
    int fallimenti = 0;
    Esercizio esercizio;
};

} // namespace lacunetto
