/*
 * Sets up the world a ProgramEnvironment stands for and the services a test app gets. The
 * constructor points the settings root into a temporary folder, copies the program's files there,
 * clears the language, and installs hooks that record message boxes, documents and quit requests
 * on the environment's own fields. The destructor removes the hooks and the variable again. The
 * casts in recordedSounds() and recordedMusic() hold only for an app whose services came from
 * testServices().
 */
#include "programenvironment.h"

#include "documentopener.h"
#include "forms/form.h"
#include "languagesupport.h"
#include "testfiles.h"

ProgramApp::Services testServices(std::unique_ptr<RandomSource> random,
                                  const QString &programFolder)
{
    ProgramApp::Services services;
    services.random = std::move(random);
    services.soundSink = std::make_unique<RecordingSoundSink>();
    services.musicDevice = std::make_unique<RecordingMusicDevice>();
    services.programFolder = programFolder;
    return services;
}

RecordingSoundSink &recordedSounds(ProgramApp &app)
{
    // dynamic_cast on a reference throws std::bad_cast when the app's sink is not a
    // RecordingSoundSink.
    return dynamic_cast<RecordingSoundSink &>(app.soundSink());
}

RecordingMusicDevice &recordedMusic(ProgramApp &app)
{
    return dynamic_cast<RecordingMusicDevice &>(app.musicDevice());
}

ProgramEnvironment::ProgramEnvironment(const QString &programFiles, const QString &folderName)
    : m_folderName(folderName)
{
    if (!m_temp.isValid())
        qFatal("no temporary folder for the test");
    qputenv("TRALVI_SETTINGS_ROOT", settingsRoot().toUtf8());
    testfiles::copyFolder(programFiles, programFolder(), false);
    setCurrentLanguage(QString());
    // The hooks capture `this`, which is why the destructor clears them before the fields they
    // write go.
    vb::setMsgBoxResponder([this](const vb::MsgBoxCall &call) {
        messages.append(call);
        return msgBoxAnswer;
    });
    setDocumentOpenerHook([this](const QString &file) { documents.append(file); });
    FormManager::setQuitHandler([this] { ++quitRequests; });
}

ProgramEnvironment::~ProgramEnvironment()
{
    FormManager::setQuitHandler(nullptr);
    setDocumentOpenerHook(nullptr);
    vb::setMsgBoxResponder(nullptr);
    setCurrentLanguage(QString());
    qunsetenv("TRALVI_SETTINGS_ROOT");
}

QString ProgramEnvironment::settingsRoot() const
{
    return m_temp.filePath(QStringLiteral("Impostazioni"));
}

QString ProgramEnvironment::programFolder() const
{
    return m_temp.filePath(m_folderName);
}

ProgramApp::Services ProgramEnvironment::services(std::unique_ptr<RandomSource> random) const
{
    return testServices(std::move(random), programFolder());
}
