#pragma once

#include "fonts.h"
#include "programapp.h"
#include "singleinstance.h"

#include <QApplication>
#include <QString>

#include <optional>

// How a program of the suite starts, where programs differ.
struct ProgramStart
{
    // Qt's application name when the program sets one; empty leaves Qt's own.
    QString applicationName{};
    // Where the language files lie, below the program folder ("" for the folder itself); Qt's
    // own texts then follow "LangSetting.ini". None for a program in Italian only, whose
    // message boxes' buttons read "Sì" and "No".
    std::optional<QString> languageFolder{};
    // The lock of a program that runs once per user ("trivanti"); empty for none.
    QString singleInstance{};
    // The pixmap cache limit in KB, for a style that keeps its drawn buttons; 0 leaves Qt's.
    int pixmapCacheKb = 0;
    // What must be set before the application object exists (a web engine's switches).
    void (*beforeApplication)() = nullptr;
};

// The start before the program object: everything after the application object is made, up to
// the services' folder, which it returns.
QString prepareProgram(const ProgramStart &how);

// A program's main(): the application, its fonts, style and translations, the program object
// App with the running services (or App::services(folder) where App has them), the single-instance
// lock, then `start(app, otherCopyRunning)`, the program's own start step (false ends the program
// at once, with status 0), then the first window, FirstWindow, and the event loop.
template <class App, class FirstWindow, class Start>
int startProgram(int argc, char *argv[], const ProgramStart &how, Start start)
{
    prepareFonts();
    if (how.beforeApplication)
        how.beforeApplication();
    QApplication application(argc, argv);
    const QString folder = prepareProgram(how);
    // A program that draws, sounds and plays nothing names its own, smaller services.
    App app([&] {
        if constexpr (requires { App::services(folder); })
            return App::services(folder);
        else
            return ProgramApp::Services::running(folder);
    }());
    std::optional<SingleInstance> lock;
    bool otherCopyRunning = false;
    if (!how.singleInstance.isEmpty())
        otherCopyRunning = !lock.emplace(how.singleInstance).tryLock();
    if (!start(app, otherCopyRunning))
        return 0;
    app.template window<FirstWindow>().show();
    return QApplication::exec();
}

// The same for a program with no start step of its own.
template <class App, class FirstWindow>
int startProgram(int argc, char *argv[], const ProgramStart &how)
{
    return startProgram<App, FirstWindow>(argc, argv, how, [](App &, bool) { return true; });
}
