/*
 * Starts the number games and builds their about and exit boxes. Main turns a second copy away
 * before it touches the state, then reads the three fixed texts once and records the language. The
 * two boxes read their texts through the given TestoLingua at each call and show them through the
 * given FinestraMessaggio.
 */
#include "numbers/core/pomarelle.h"

#include <QStringList>

namespace pomarelle {

namespace {

constexpr int Informazione = 64; // information icon, OK
constexpr int Domanda = 36;      // question icon, Yes and No
constexpr int Si = 6;

} // namespace

bool Main(Pomarelle &stato, const AmbienteAvvio &ambiente)
{
    if (ambiente.altraCopiaInEsecuzione)
        return false;
    stato.TestoTornaMenu = ambiente.GetLangString(QStringLiteral("0002"));
    stato.TestoEsatti = ambiente.GetLangString(QStringLiteral("0003"));
    stato.TestoErrati = ambiente.GetLangString(QStringLiteral("0004"));
    // Read after GetLangString has run, which loads the language at its first call, so the
    // language is known by now.
    stato.LinguaAvvio = ambiente.CurrentLanguage();
    stato.SuoniAttivi = true;
    return true;
}

QString testoInformazioni(const TestoLingua &testo)
{
    QString traduttore;
    for (const char *id : {"9996", "9997", "9998", "9999"}) {
        const QString riga = testo(QString::fromLatin1(id));
        if (!riga.isEmpty())
            traduttore += riga + QLatin1Char('\n');
    }
    // The separator is added only when at least one of the four lines is not empty, so a file
    // without translator texts shows the credits alone.
    if (!traduttore.isEmpty())
        traduttore = QStringLiteral("\n-----------------------\n") + traduttore;
    return QStringLiteral("Pomarelle - Esercitazioni matematiche\n"
                          "Diciannove esercizi sui numeri da 1 a 9: salti, cartellini, "
                          "vicini e numeri da scrivere.\n"
                          "Per la scuola primaria.") +
           traduttore;
}

void MostraInformazioni(const TestoLingua &testo, const FinestraMessaggio &finestra)
{
    finestra(testoInformazioni(testo), Informazione, Pomarelle::Titolo);
}

void ChiediUscita(const TestoLingua &testo, const FinestraMessaggio &finestra,
                  const std::function<void()> &esci)
{
    if (finestra(testo(QStringLiteral("0001")), Domanda, Pomarelle::Titolo) == Si)
        esci();
}

} // namespace pomarelle
