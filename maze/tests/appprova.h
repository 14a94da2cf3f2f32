#pragma once

#include "trivantiapp.h"

#include <memory>

// The program with `random` for its draws and its sounds and music recorded, not played
// (read them back through app.sink() and app.musica() as the recorders).
inline std::unique_ptr<TrivantiApp> appDiProva(std::unique_ptr<RandomSource> random,
                                               const QString &cartellaProgramma)
{
    TrivantiApp::Servizi servizi;
    servizi.random = std::move(random);
    servizi.suoni = std::make_unique<RecordingSoundSink>();
    servizi.musica = std::make_unique<RecordingMusicDevice>();
    servizi.cartellaProgramma = cartellaProgramma;
    return std::make_unique<TrivantiApp>(std::move(servizi));
}
