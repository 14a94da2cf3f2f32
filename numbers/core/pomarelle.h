#pragma once

#include <QString>

#include <functional>

namespace pomarelle {

// The language text with a given id ("0001"); "" when there is none.
using TestoLingua = std::function<QString(const QString &id)>;
// A message box by its style number, answering 6 for Yes and 7 for No.
using FinestraMessaggio =
    std::function<int(const QString &testo, int stile, const QString &titolo)>;

// What every window of the number games reads and writes.
struct Pomarelle
{
    static inline const QString Titolo = QStringLiteral("Pomarelle");

    // Praise and error sounds play only while it is on; never kept between runs.
    bool SuoniAttivi = true;
    // The answers of the open exercise window.
    qint16 NumeroEsatti = 0;
    qint16 NumeroErrati = 0;
    // Read once at start: a later change of language leaves them as they are.
    QString TestoEsatti;
    QString TestoErrati;
    QString TestoTornaMenu;
    // The language they were read in ("" for none).
    QString LinguaAvvio;
};

// What start-up needs from outside the program's state.
struct AmbienteAvvio
{
    bool altraCopiaInEsecuzione = false;
    // Loads the current language from "LangSetting.ini" at its first call.
    TestoLingua GetLangString;
    // The current language, once GetLangString has loaded it.
    std::function<QString()> CurrentLanguage;
};

// The start-up up to the splash window. False when another copy is running: the program
// then ends without showing anything. The random generator is seeded by whoever builds it.
bool Main(Pomarelle &stato, const AmbienteAvvio &ambiente);

// The about box's text: our credit lines, then the translator's block when the language
// file has any of the texts 9996 to 9999, read anew at each call.
QString testoInformazioni(const TestoLingua &testo);
void MostraInformazioni(const TestoLingua &testo, const FinestraMessaggio &finestra);

// Asks whether to leave the program (text 0001, read anew at each call) and calls `esci`
// on Yes.
void ChiediUscita(const TestoLingua &testo, const FinestraMessaggio &finestra,
                  const std::function<void()> &esci);

} // namespace pomarelle
