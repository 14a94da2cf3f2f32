/*
 * Builds the test world for Trivanti from the program folder fixed at build time, the language
 * files and an app started with random seeded at 7, as the only running copy. Profile fixtures are
 * written and read back as Windows-1252 lines in the profile folder.
 */
#include "maze/tests/ambientetrivanti.h"

#include "languagesupport.h"
#include "maze/core/avvio.h"
#include "maze/core/cartelle.h"
#include "paths.h"
#include "textcodec.h"

#include <QDir>
#include <QFile>

using namespace trivanti;

AmbienteTrivanti::AmbienteTrivanti()
    : ProgramEnvironment(QStringLiteral(TRALVI_PROGRAM_FOLDER), QStringLiteral("trivanti"))
{
    setLanguageFolder(paths::join(programFolder(), QStringLiteral("lngtrivanti")));
    m_app = makeApp<TrivantiApp>(std::make_unique<ClockRandom>(7u));
    m_app->avvia(AmbienteAvvio{false, GetLangString});
}

AmbienteTrivanti::~AmbienteTrivanti()
{
    m_app.reset();
    windowtesting::flushEvents();
}

QString AmbienteTrivanti::cartellaProfili() const
{
    return cartelle::profili();
}

void AmbienteTrivanti::scriviProfilo(const QString &file, const Profilo &profilo)
{
    QDir().mkpath(cartellaProfili());
    if (!textcodec::writeLines(paths::join(cartellaProfili(), file), ::righeProfilo(profilo)))
        qFatal("cannot write the profile fixture");
}

QStringList AmbienteTrivanti::righeProfilo(const QString &file) const
{
    // resolve finds the file under its name as it stands on disk, whatever the case of `file`.
    QFile f(paths::resolve(cartellaProfili(), file));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return textcodec::splitLines(textcodec::fromWindows1252(f.readAll()));
}
