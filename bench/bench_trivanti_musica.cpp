// Trivanti's cost of the level-completed music: the resident memory, the shared libraries and
// the threads after five level-completed windows without sound, then after five more with their
// music: what the music leaves behind. A run with targets, e.g.
//   xvfb-run -a -s '-screen 0 1920x1080x24' build/release/bench/bench_trivanti_musica
#include "maze/ui/formavvio.h"
#include "maze/ui/formfinale.h"
#include "maze/ui/trivantiapp.h"
#include "misure.h"

#include "fonts.h"
#include "forms/appstyle.h"
#include "forms/formwidget.h"
#include "languagesupport.h"
#include "paths.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace trivanti;

namespace {

int librerie()
{
    QFile mappe(QStringLiteral("/proc/self/maps"));
    if (!mappe.open(QIODevice::ReadOnly))
        return 0;
    QSet<QByteArray> nomi;
    for (const QByteArray &riga : mappe.readAll().split('\n')) {
        const qsizetype barra = riga.indexOf('/');
        if (barra >= 0 && riga.mid(riga.lastIndexOf('/')).contains(".so"))
            nomi.insert(riga.mid(barra));
    }
    return int(nomi.size());
}

qsizetype thread()
{
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

void stampa(const char *quando)
{
    std::printf("%-44s %5.1f MB resident, %3d libraries, %2lld threads (%s)\n", quando,
                misure::residenteMB(), librerie(), static_cast<long long>(thread()),
                misure::carico().constData());
}

} // namespace

// Five level-completed windows, the first four left with "Resta a questo livello" after 2 s, the
// fifth left open until its music (if any) has ended; then 3 s to settle.
bool cinqueFinali(TrivantiApp &app, const char *come)
{
    for (int volta = 1; volta <= 5; ++volta) {
        app.stato.Livello = 0;
        FormFinale &finale = app.window<FormFinale>();
        finale.show();
        if (!QTest::qWaitForWindowExposed(finale.widget()))
            return false;
        // The music plays some 14 s, and FluidSynth adds 2 s of tail.
        QTest::qWait(volta < 5 ? 2000 : 18000);
        qobject_cast<QPushButton *>(finale.widget()->control(QStringLiteral("Command1")))->click();
    }
    QTest::qWait(3000);
    stampa(come);
    return true;
}

int main(int argc, char *argv[])
{
    QTemporaryDir impostazioni;
    qputenv("TRALVI_SETTINGS_ROOT", impostazioni.path().toUtf8());
    prepareFonts(); // as the program does on its first line
    QApplication application(argc, argv);
    installFontSubstitutions();
    installApplicationStyle();
    const QString cartella = QStringLiteral(TRIVANTI_FOLDER);
    setLanguageFolder(paths::resolve(cartella, QStringLiteral("lngtrivanti")));
    TrivantiApp app(ProgramApp::Services::running(cartella));
    AmbienteAvvio ambiente;
    ambiente.GetLangString = &GetLangString;
    if (!app.avvia(ambiente))
        return 1;
    app.window<FormAvvio>().show();
    if (!QTest::qWaitForWindowExposed(app.window<FormAvvio>().widget()))
        return 1;
    QTest::qWait(3000);
    stampa("3 s after the splash:");

    // The windows' own memory first, without sound; then the same again with the music.
    app.stato.SuoniAttivi = false;
    if (!cinqueFinali(app, "five level-completed windows without sound:"))
        return 1;
    const double senza = misure::residenteMB();
    const int librerieSenza = librerie();
    const qsizetype threadSenza = thread();
    app.stato.SuoniAttivi = true;
    if (!cinqueFinali(app, "five more with their music:"))
        return 1;

    misure::Obiettivi obiettivi;
    obiettivi.massimo("resident memory the five musics left", misure::residenteMB() - senza, 3,
                      "MB");
    // FluidSynth's DLS loader and the sound-file libraries it needs stay (fluidengine.cpp).
    obiettivi.massimo("libraries the music left loaded", librerie() - librerieSenza, 5, "more");
    obiettivi.massimo("threads the music left", double(thread() - threadSenza), 0, "more");
    return obiettivi.esito();
}
