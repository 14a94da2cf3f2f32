#pragma once

#include "forms/form.h"
#include "randomsource.h"
#include "sound.h"

#include <QString>

#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>

// What every program of the suite has while it runs: its services and one instance of each
// window kind, made on first use and kept until the program ends. A program derives from
// ProgramAppOf<its own class>, adding only its own state; windows reach each other through
// it: app.window<FormMenu>().show().
class ProgramApp
{
public:
    // A program that draws nothing and plays nothing may leave random, soundSink and
    // musicDevice empty, and then never asks for them.
    struct Services
    {
        std::unique_ptr<RandomSource> random;
        std::unique_ptr<SoundSink> soundSink;
        std::unique_ptr<MusicDevice> musicDevice;
        QString programFolder; // where the program's run-time files lie

        // What a running program uses: draws seeded from the clock, the sound card, and
        // its files in `folder`.
        static Services running(const QString &folder);
    };

    explicit ProgramApp(Services services);
    virtual ~ProgramApp();
    Q_DISABLE_COPY_MOVE(ProgramApp)

    RandomSource &random() { return *m_services.random; }
    SoundSink &soundSink() { return *m_services.soundSink; }
    MusicDevice &musicDevice() { return *m_services.musicDevice; }
    QString programFolder() const { return m_services.programFolder; }
    // The folder shared by the suite's settings (paths::settingsRoot()).
    QString settingsRoot() const;
    // A file beside the program ("suoni/si.wav"), found without regard to case.
    QString programFile(const QString &relative) const;

protected:
    // Drops every window. A derived program calls it first in its destructor, so that
    // windows unloading on the way out still find the program's own state.
    void closeWindows();

    template <class F, class App> F &windowOf(App &app)
    {
        auto &slot = m_windows[std::type_index(typeid(F))];
        if (!slot) {
            if constexpr (std::is_constructible_v<F, App &>)
                slot = std::make_unique<F>(app);
            else
                slot = std::make_unique<F>();
        }
        return static_cast<F &>(*slot);
    }

private:
    Services m_services;
    std::map<std::type_index, std::unique_ptr<Form>> m_windows;
};

// The base a program derives from: window<F>() makes F from the program's own class (or
// with no argument, as the print window is made).
template <class Program> class ProgramAppOf : public ProgramApp
{
public:
    using ProgramApp::ProgramApp;

    // The one instance of window kind F.
    template <class F> F &window() { return windowOf<F>(static_cast<Program &>(*this)); }
};
