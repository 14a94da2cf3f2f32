#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The sounds of the programs last seconds, a few hundred kilobytes: a larger file is no sound of
// theirs.
inline constexpr qint64 kWaveBytes = 16 * 1024 * 1024;

// A wave file's sound: its format and its samples as the file holds them.
struct WaveSound
{
    quint16 channels = 0;
    quint32 rate = 0;     // frames a second
    quint16 bits = 0;     // of a sample: 8 (unsigned), 16, 24 or 32 (signed)
    bool isFloat = false; // 32-bit float samples in place of whole numbers
    QByteArray samples;   // little-endian frames, whole ones only
};

// The sound of `path` when it is a whole RIFF wave file of plain samples (PCM of 8, 16, 24 or
// 32 bits, or 32-bit float) whose format and data chunks lie entirely inside the file and whose
// data holds a frame at least; else nothing. A fifo, a device or a file over kWaveBytes is none.
std::optional<WaveSound> readWave(const QString &path);

// True when readWave() gives a sound for `path`.
bool isPlayableWave(const QString &path);
