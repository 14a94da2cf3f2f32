/*
 * Handles the program-wide state's files and command line. Backslashes become folder separators
 * before any path reaches the file system. The options fill the folders and the start text, and
 * NormalizeSettingsFolder derives the settings path and file from the folder. The settings and the
 * readme are read or written through textcodec. NormalizeSettingsFolder has to run before
 * WriteReadme, ReadSettings and WriteSettings, since those build on SettingsPath and SettingsFile.
 */
#include "gapfill/core/lacunetto.h"

#include "paths.h"
#include "textcodec.h"

#include <QDir>
#include <QFileInfo>

namespace lacunetto {

namespace {

bool separatore(QChar c)
{
    return c == u'/' || c == u'\\';
}

// The user may write the settings folder the Windows way: a backslash separates folders just
// as '/' does, so the folder made and the files written into it are the same folder.
QString suDisco(const QString &percorso)
{
    return QString(percorso).replace(u'\\', u'/');
}

} // namespace

QString trovato(const QString &percorso)
{
    const QFileInfo info(suDisco(percorso));
    // The folder part and the name are passed apart, so paths::resolve can look the name up inside
    // its folder.
    return paths::resolve(info.path(), info.fileName());
}

Lacunetto::Lacunetto()
{
    // A text's "#PAR=" lines reach the same handler as the command-line "PAR=" options, told apart
    // by the false flag.
    ImpostazioniEsercizio::HandleParameter = [](const QString &valore) {
        lacunetto::HandleParameter(valore, false);
    };
}

void Lacunetto::ParseOptions(const QStringList &argomenti)
{
    // Both exercise defaults are restored before any argument is read, so nothing from an earlier
    // state survives in them.
    DefaultIgnoreCase = true;
    DefaultHoleWidth = 12;
    CommandArgs = argomenti;
    CommandArgCount = int(argomenti.size());
    for (const QString &a : argomenti) {
        if (a.startsWith(QStringLiteral("I="))) {
            // sliced(2) drops the "I=" prefix; an empty value is kept and later counts as a root.
            SettingsFolder = a.sliced(2);
            cartellaDaRigaComando = true;
        } else if (a.startsWith(QStringLiteral("T="))) {
            TextsFolder = a.sliced(2);
        } else if (a.startsWith(QStringLiteral("S="))) {
            StartText = a.sliced(2);
        } else if (a.startsWith(QStringLiteral("PAR="))) {
            lacunetto::HandleParameter(a.sliced(4), true);
        }
    }
}

void Lacunetto::NormalizeSettingsFolder()
{
    const QString &f = SettingsFolder;
    const qsizetype n = f.size();
    // A trailing separator right after a drive colon or after another separator also marks a root,
    // so "\\" counts as one.
    const bool radice =
        n == 0 || f.endsWith(u':') || (n == 1 && separatore(f[0])) ||
        (n >= 2 && separatore(f[n - 1]) && (f[n - 2] == u':' || separatore(f[n - 2])));
    CreateSettingsFolder = !radice;
    if (radice) {
        SettingsPath = f;
    } else if (separatore(f[n - 1])) {
        // SettingsPath must copy the folder before the chop: f is a reference to SettingsFolder,
        // so swapping these lines would take the separator off the path too. "C:\Tralvi\" gives
        // path "C:\Tralvi\" and folder "C:\Tralvi".
        SettingsPath = f;
        SettingsFolder.chop(1);
    } else {
        // A mixed result such as "C:\Tralvi/" works, because trovato turns every backslash into
        // '/' before use.
        SettingsPath = f + u'/';
    }
    SettingsFile = SettingsPath + QStringLiteral("lacunetto2.ini");
}

bool Lacunetto::WriteReadme() const
{
    const QString cartella = suDisco(SettingsFolder);
    if (CreateSettingsFolder && !QFileInfo(cartella).isDir()) {
        // mkdir makes only the last level and fails when its parent is missing; mkpath makes the
        // parents too.
        const bool creata =
            cartellaDaRigaComando ? QDir().mkdir(cartella) : QDir().mkpath(cartella);
        if (!creata)
            return false;
    }
    const QString blank = QStringLiteral(" ");
    return textcodec::writeLines(
        trovato(SettingsPath + QStringLiteral("leggimi.txt")),
        {QStringLiteral("Questa cartella contiene i file di impostazione dei programmi Tralvi."),
         blank,
         QStringLiteral("Se qualche programma presenta problemi di funzionamento può essere utile "
                        "cancellare il file *.ini relativo al programma in questa cartella."),
         blank, QStringLiteral("Non cancellare questo file.")});
}

void Lacunetto::ReadSettings()
{
    const std::optional<QByteArray> dati =
        textcodec::readStart(trovato(SettingsFile), impostazioni::kMaxBytes);
    // Assigning through the Impostazioni base replaces only the five settings; folders, command
    // line and exercise defaults stay as they are.
    Impostazioni &valori = *this;
    valori = dati ? impostazioni::leggi(*dati) : Impostazioni{};
}

bool Lacunetto::WriteSettings() const
{
    // *this is passed as its Impostazioni base, so only the five settings are written.
    return textcodec::writeLines(trovato(SettingsFile), impostazioni::righe(*this));
}

} // namespace lacunetto
