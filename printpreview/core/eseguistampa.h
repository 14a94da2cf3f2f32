#pragma once

#include "printpreview/core/immaginecatturata.h"
#include "printpreview/core/misurestampa.h"
#include "printpreview/core/stampanti.h"

struct EsitoStampa
{
    bool ok = true;
    // What went wrong, for the message that ends a failed print.
    QString messaggio;
};

// Prints `immagine` onto the rectangle `pixel` of the device once per copy, each copy a
// document of one page named `titolo`. Stops at the first failure; a document that failed
// midway is ended without being completed.
EsitoStampa EseguiStampa(DispositivoStampa *dc, const ImmagineCatturata &immagine,
                         const RettangoloStampa &pixel, long long copie, const QString &titolo);

// The error number of a failed print and its description.
inline constexpr int erroreStampante = 482;
QString descrizioneErroreStampante();

// The whole message of a failed print: what went wrong, then `testoErrore` (the language's
// print-error text), the error number and its description.
QString messaggioErroreStampa(const QString &messaggio, const QString &testoErrore);
