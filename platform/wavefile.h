#pragma once

#include <QString>

// The sounds of the programs last seconds, a few hundred kilobytes: a larger file is no sound of
// theirs.
inline constexpr qint64 kWaveBytes = 16 * 1024 * 1024;

// True when `path` is a whole RIFF wave file of plain samples (PCM of 8, 16, 24 or 32 bits,
// or 32-bit float) whose format and data chunks lie entirely inside the file. Qt's sound
// effect waits for ever on a truncated or damaged file, so only such files are handed to it. A
// fifo, a device or a file over kWaveBytes is none.
bool isPlayableWave(const QString &path);
