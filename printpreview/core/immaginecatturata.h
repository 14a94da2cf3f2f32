#pragma once

#include <QByteArray>
#include <QImage>

// Bytes of a picture of `bitCount` bits per pixel (1, 4, 8, 16, 24 or 32), `width` × `height`
// pixels, with rows padded to a multiple of 4 bytes; `bytesPerLine` receives the padded row.
// Any other bit count gives 0 and leaves `bytesPerLine` as it was.
long long ByteImmagine(int bitCount, long long width, long long height, long long &bytesPerLine);

// Turns `height` rows of `width` 24-bit pixels, `bytesPerLine` apart, into grey in place:
// each pixel's three bytes become their rounded mean.
void ConvertiInGrigi(uchar *bits, int width, int height, int bytesPerLine);

// The picture the print window prints: a 24-bit device-independent bitmap, rows stored
// bottom-up, each pixel blue, green, red. The preview and every print stretch this one copy,
// so the source may change or close after the capture.
class ImmagineCatturata
{
public:
    enum class Esito { Ok, Vuota, MemoriaMancante };

    // Copies `source` into a new block. An empty picture gives Vuota, a block that cannot be
    // allocated MemoriaMancante; in both cases the held picture is released.
    Esito cattura(const QImage &source);
    void rilascia();

    bool haMemoria() const { return !m_bits.isEmpty(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    long long bytesPerLine() const { return m_bytesPerLine; }
    const QByteArray &bits() const { return m_bits; }

    // A top-down copy to draw with; grey when `grigio`. Null when no picture is held.
    QImage immagine(bool grigio = false) const;

private:
    int m_width = 0;
    int m_height = 0;
    long long m_bytesPerLine = 0;
    QByteArray m_bits;
};
