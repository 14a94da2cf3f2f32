#pragma once

#include "profilo.h"
#include "sound.h"
#include "trivantiapp.h"

#include "messagebox.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The program as it starts, for tests: its settings root and its program folder (a copy of
// the program's run-time files) in a temporary folder, start-up done for the default user,
// sounds, music, message boxes, documents and the end of the program recorded.
class AmbienteTrivanti
{
public:
    AmbienteTrivanti();
    ~AmbienteTrivanti();

    TrivantiApp &app() { return *m_app; }
    Trivanti &stato() { return m_app->stato; }

    QString cartellaProgramma() const;
    QString cartellaProfili() const;

    // Writes the profile of `nome` into the profile folder, under the file name `file`.
    void scriviProfilo(const QString &file, const Profilo &profilo);
    // The profile file `file` as its sixteen lines; empty when it is missing.
    QStringList righeProfilo(const QString &file) const;

    QList<vb::MsgBoxCall> messaggi;
    QStringList documenti;
    int richiesteFine = 0; // the program asked to end (last window gone)
    RecordingSoundSink *suoni = nullptr;
    RecordingMusicDevice *musica = nullptr;

private:
    QTemporaryDir m_temp;
    std::unique_ptr<TrivantiApp> m_app;
};

// Lets deferred deletions and queued events run.
void svuotaEventi();
