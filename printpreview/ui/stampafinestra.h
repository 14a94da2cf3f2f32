#pragma once

#include <QString>

class QWidget;
class Stampanti;

// Prints an image of a window's client area on the default printer in landscape: at its size
// on screen (reduced to fit the sheet when larger), from the corner of the printable area, as
// one document named `titolo`. False when there is no printer or the print fails; nothing is
// shown to the user.
bool StampaFinestra(QWidget *finestra, const QString &titolo);
bool StampaFinestra(QWidget *finestra, const QString &titolo, const Stampanti &stampanti);
