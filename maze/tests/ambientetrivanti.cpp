#include "ambientetrivanti.h"
#include "appprova.h"

#include "avvio.h"
#include "cartelle.h"
#include "documentopener.h"
#include "forms/form.h"
#include "languagesupport.h"
#include "paths.h"
#include "randomsource.h"
#include "textcodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

namespace {

void copiaCartella(const QString &da, const QString &a)
{
    QDirIterator it(da, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString destinazione = a + QLatin1Char('/') + QDir(da).relativeFilePath(file);
        QDir().mkpath(QFileInfo(destinazione).path());
        QFile::copy(file, destinazione);
    }
}

} // namespace

AmbienteTrivanti::AmbienteTrivanti()
{
    qputenv("TRALVI_SETTINGS_ROOT", m_temp.filePath(QStringLiteral("Impostazioni")).toUtf8());
    copiaCartella(QStringLiteral(TRIVANTI_DATA), cartellaProgramma());
    setLanguageFolder(paths::join(cartellaProgramma(), QStringLiteral("lngtrivanti")));
    setCurrentLanguage(QString());
    vb::setMsgBoxResponder([this](const vb::MsgBoxCall &call) {
        messaggi.append(call);
        return int(vb::vbOK);
    });
    setDocumentOpenerHook([this](const QString &file) { documenti.append(file); });
    FormManager::setQuitHandler([this] { ++richiesteFine; });

    m_app = appDiProva(std::make_unique<ClockRandom>(7u), cartellaProgramma());
    suoni = &static_cast<RecordingSoundSink &>(m_app->sink());
    musica = &static_cast<RecordingMusicDevice &>(m_app->musica());
    Main(m_app->stato, AmbienteAvvio{false, GetLangString});
}

AmbienteTrivanti::~AmbienteTrivanti()
{
    m_app.reset();
    svuotaEventi();
    FormManager::setQuitHandler(nullptr);
    setDocumentOpenerHook(nullptr);
    vb::setMsgBoxResponder(nullptr);
    setCurrentLanguage(QString());
    qunsetenv("TRALVI_SETTINGS_ROOT");
}

QString AmbienteTrivanti::cartellaProgramma() const
{
    return m_temp.filePath(QStringLiteral("trivanti"));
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
    QFile f(paths::resolve(cartellaProfili(), file));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return textcodec::splitLines(textcodec::fromWindows1252(f.readAll()));
}

void svuotaEventi()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
