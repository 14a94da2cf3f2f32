#pragma once

#include <QString>

// True when `path` is a whole RIFF wave file of plain samples (PCM of 8, 16, 24 or 32 bits,
// or 32-bit float) whose format and data chunks lie entirely inside the file. Qt's sound
// effect waits for ever on a truncated or damaged file, so only such files are handed to it.
bool isPlayableWave(const QString &path);
