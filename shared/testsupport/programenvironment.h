#pragma once

#include "messagebox.h"
#include "programapp.h"
#include "randomsource.h"
#include "sound.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Services for a program under test: `random` for its draws, its sounds and music recorded
// (recordedSounds(), recordedMusic()), not played, its files in `programFolder`.
ProgramApp::Services testServices(std::unique_ptr<RandomSource> random,
                                  const QString &programFolder);
// The recorders of an app made with testServices().
RecordingSoundSink &recordedSounds(ProgramApp &app);
RecordingMusicDevice &recordedMusic(ProgramApp &app);

// A program's world for a test: a temporary settings root (TRALVI_SETTINGS_ROOT), a copy of
// the program's folder as the build lays it out, no current language, and message boxes,
// documents opened and the program's requests to end recorded instead of acted on. Everything
// goes back as it was when the environment goes.
class ProgramEnvironment
{
public:
    // `programFiles` is the folder to copy (for a test registered with tralvi_add_program_test,
    // TRALVI_PROGRAM_FOLDER); the copy is named `folderName` in the temporary folder. The
    // program's executable is not copied.
    explicit ProgramEnvironment(const QString &programFiles,
                                const QString &folderName = QStringLiteral("programma"));
    ~ProgramEnvironment();
    Q_DISABLE_COPY_MOVE(ProgramEnvironment)

    QString settingsRoot() const;
    QString programFolder() const;

    // testServices() over this environment's program folder.
    ProgramApp::Services services(std::unique_ptr<RandomSource> random =
                                      std::make_unique<ScriptedRandom>(QList<float>{})) const;
    // The program's app (its constructor takes ProgramApp::Services) over services().
    template <class App>
    std::unique_ptr<App> makeApp(std::unique_ptr<RandomSource> random =
                                     std::make_unique<ScriptedRandom>(QList<float>{})) const
    {
        return std::make_unique<App>(services(std::move(random)));
    }

    // Each message box shown, answered with msgBoxAnswer.
    QList<vb::MsgBoxCall> messages;
    int msgBoxAnswer = vb::vbOK;
    QStringList documents; // files handed to the document opener
    int quitRequests = 0;  // the program asked to end (its last window went)

private:
    QTemporaryDir m_temp;
    QString m_folderName;
};
