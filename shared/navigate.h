#pragma once

#include <QString>

class QWidget;

// Opens the document `target` in the viewer the desktop associates with it. Any failure
// (no such file, no viewer) passes silently. `window` is the calling window.
void Navigate(QWidget *window, QString target);
