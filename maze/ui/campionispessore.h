#pragma once

#include <QString>

// What the settings window shows of the line widths and of the scanning speed.

struct SpessoriCampione
{
    int percorso = 0; // pixels
    int muri = 0;
    bool operator==(const SpessoriCampione &) const = default;
};

// The sample widths for the combination `spessore` (0..6) on a reference of `n` pixels: the
// same divisors the maze windows apply to a cell, so the sample shows the maze's proportions.
SpessoriCampione spessoriCampione(int n, int spessore);

// "Velocità scansione: 1,00 secondi" for `velocita` quarter seconds, with the decimal
// separator of the regional settings.
QString testoVelocita(int velocita);
