/*
 * Runs a print job through DispositivoStampa's document and page calls and builds the Italian
 * error messages. Each copy starts a document, starts a page, draws, ends the page, and then
 * either ends or aborts the document. The first copy that fails returns an EsitoStampa carrying
 * every step's result. A default EsitoStampa means success.
 */
#include "printpreview/core/eseguistampa.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

EsitoStampa fallita(const QString &messaggio)
{
    return {false, messaggio};
}

} // namespace

EsitoStampa EseguiStampa(DispositivoStampa *dc, const ImmagineCatturata &immagine,
                         const RettangoloStampa &pixel, long long copie, const QString &titolo)
{
    if (!dc || !immagine.haMemoria())
        return fallita(QStringLiteral("prhDC = %1").arg(dc ? dc->numero() : 0) + crlf);
    // No copies would print nothing: that is no success.
    if (copie < 1)
        return fallita(QStringLiteral("Numero di copie non valido: %1").arg(copie) + crlf);

    const QImage image = immagine.immagine();
    // The rectangle's coordinates are narrowed to int for QRect.
    const QRect dest(static_cast<int>(pixel.x), static_cast<int>(pixel.y),
                     static_cast<int>(pixel.w), static_cast<int>(pixel.h));
    for (long long copia = 1; copia <= copie; ++copia) {
        if (dc->iniziaDocumento(titolo) == -1)
            return fallita(QStringLiteral("Errore di StartDoc.") + crlf);
        const int r1 = dc->iniziaPagina();
        const int r2 = dc->disegna(dest, image);
        const int r3 = dc->chiudiPagina();
        int r4 = 0;
        // The document is ended only when its page closed; otherwise it is aborted, r4 stays 0,
        // and the check below fails.
        if (r3 > 0)
            r4 = dc->chiudiDocumento();
        else
            dc->annullaDocumento();
        // The drawing call counts as failed only when it returns 0, while the page calls need a
        // positive result.
        if (!(r1 > 0 && r2 != 0 && r3 > 0 && r4 != 0)) {
            return fallita(QStringLiteral("Stampa interrotta.") + crlf +
                           QStringLiteral("R1 = %1").arg(r1) + crlf +
                           QStringLiteral("R2 = %1").arg(r2) + crlf +
                           QStringLiteral("R3 = %1").arg(r3) + crlf +
                           QStringLiteral("R4 = %1").arg(r4) + crlf);
        }
    }
    return {};
}

QString descrizioneErroreStampante()
{
    return QStringLiteral("Errore della stampante");
}

QString messaggioErroreStampa(const QString &messaggio, const QString &testoErrore)
{
    return messaggio + testoErrore + crlf +
           QStringLiteral("Codice di errore = %1").arg(erroreStampante) + crlf +
           descrizioneErroreStampante();
}
