/*
 * Starts the memory game: it stops when another copy runs, writes a readme in the settings root
 * when one is missing, then switches the sounds on, fills the colour tables and reads the
 * settings. It also builds the texts of the copy-running and credits message boxes.
 */
#include "memory/core/avvio.h"

#include "memory/core/vascorel2.h"

#include "paths.h"
#include "textcodec.h"

#include <QDir>

namespace vascorel2 {

namespace {

QString leggimi(const QString &settingsRoot)
{
    return paths::resolve(settingsRoot, QStringLiteral("leggimi.txt"));
}

} // namespace

bool Main(Vascorel2 &stato, const AmbienteAvvio &ambiente)
{
    // Another copy stops start-up before anything is written or read.
    if (ambiente.altraCopiaInEsecuzione)
        return false;
    // The readme's result is ignored, so start-up goes on even when writing fails.
    if (!ambiente.FileExists(leggimi(stato.settingsRoot())))
        WriteReadme(stato.settingsRoot());
    stato.SoundOn = true;
    stato.FillColorTables();
    stato.ReadSettings();
    return true;
}

bool WriteReadme(const QString &settingsRoot)
{
    // mkpath also returns true when the folder already exists; the readme is attempted even when
    // making the folder failed.
    const bool creata = QDir().mkpath(settingsRoot);
    // Blank lines are written as a single space rather than left empty.
    const QString vuota = QStringLiteral(" ");
    const bool scritto = textcodec::writeLines(
        leggimi(settingsRoot),
        {QStringLiteral("Questa cartella contiene le impostazioni dei programmi Tralvi."), vuota,
         QStringLiteral("Se qualche programma presenta problemi di funzionamento può essere utile "
                        "cancellare il file *.ini relativo al programma in quata cartella."),
         vuota, QStringLiteral("Non cancellare questo file.")});
    return creata && scritto;
}

Messaggio messaggioCopiaAvviata()
{
    return {QStringLiteral("E' già stata avviata una copia di questo programma!"), 16,
            QStringLiteral("Error")};
}

Messaggio messaggioCrediti()
{
    const QStringList righe = {
        QStringLiteral("Vascorel 2: giochi di memoria con le immagini."),
        QStringLiteral("Fa parte di Tralvi, una raccolta di programmi"),
        QStringLiteral("per i bambini della scuola primaria."),
        QString(40, u'-'),
        QStringLiteral("Immagini: Twemoji, di Twitter, Inc. e altri autori,"),
        QStringLiteral("https://github.com/jdecked/twemoji"),
        QStringLiteral("licenza CC BY 4.0 (https://creativecommons.org/licenses/by/4.0/)."),
    };
    // The lines are joined with CR LF.
    return {righe.join(QStringLiteral("\r\n")), 64, QStringLiteral("Vascorel 2")};
}

} // namespace vascorel2
