/*
 * Holds a captured picture as a bottom-up 24-bit bitmap in a QByteArray and gives it back as a
 * top-down QImage. cattura releases any earlier picture, sizes the block with ByteImmagine,
 * converts the source to BGR888 and copies its rows in reverse order. immagine reverses the rows
 * again and can grey them with ConvertiInGrigi. An empty block is what haMemoria reports as no
 * picture.
 */
#include "printpreview/core/immaginecatturata.h"

#include "vbmath.h"

#include <new>

long long ByteImmagine(int bitCount, long long width, long long height, long long &bytesPerLine)
{
    long long row = 0;
    switch (bitCount) {
    case 1:
        // Depths below a byte round up to whole bytes: 10 pixels at 1 bit take 2 bytes, and 5
        // pixels at 4 bits take 3.
        row = (width + 7) / 8;
        break;
    case 4:
        row = (width + 1) / 2;
        break;
    case 8:
        row = width;
        break;
    case 16:
        row = width * 2;
        break;
    case 24:
        row = width * 3;
        break;
    case 32:
        row = width * 4;
        break;
    default:
        return 0;
    }
    // Rows are padded to a multiple of 4: 10 pixels at 24 bits are 30 bytes, padded to 32.
    bytesPerLine = (row + 3) & ~3LL;
    return bytesPerLine * height;
}

void ConvertiInGrigi(uchar *bits, int width, int height, int bytesPerLine)
{
    for (int row = 0; row < height; ++row) {
        uchar *p = bits + static_cast<qsizetype>(bytesPerLine) * row;
        for (int x = 0; x < width; ++x, p += 3) {
            // Assumes three bytes per pixel; pixels of 10, 20 and 31 average 20.33, which becomes
            // 20.
            const auto grey = static_cast<uchar>(vb::round((p[0] + p[1] + p[2]) / 3.0));
            p[0] = p[1] = p[2] = grey;
        }
    }
}

ImmagineCatturata::Esito ImmagineCatturata::cattura(const QImage &source)
{
    // Releasing first means a failed capture never leaves the old picture behind.
    rilascia();
    if (source.isNull() || source.width() <= 0 || source.height() <= 0)
        return Esito::Vuota;
    long long bytesPerLine = 0;
    const long long size = ByteImmagine(24, source.width(), source.height(), bytesPerLine);
    if (size <= 0)
        return Esito::Vuota;

    // Format_BGR888 rows are blue, green, red like the bitmap's, padded to 4 bytes as well.
    const QImage bgr = source.convertToFormat(QImage::Format_BGR888);
    // The copy below moves whole padded rows, so Qt's row stride must match the bitmap's; a
    // different stride gives MemoriaMancante.
    if (bgr.isNull() || bgr.bytesPerLine() != bytesPerLine)
        return Esito::MemoriaMancante;
    // A failed allocation either throws or leaves the array at the wrong size, and both cases
    // count as no memory.
    try {
        m_bits.resize(static_cast<qsizetype>(size));
    } catch (const std::bad_alloc &) {
        m_bits.clear();
        return Esito::MemoriaMancante;
    }
    if (m_bits.size() != size) {
        m_bits.clear();
        return Esito::MemoriaMancante;
    }
    const int height = bgr.height();
    // Row 0 of the block is the source's bottom row, as a bottom-up bitmap requires.
    for (int row = 0; row < height; ++row)
        memcpy(m_bits.data() + bytesPerLine * row, bgr.constScanLine(height - 1 - row),
               static_cast<size_t>(bytesPerLine));
    m_width = bgr.width();
    m_height = height;
    m_bytesPerLine = bytesPerLine;
    return Esito::Ok;
}

void ImmagineCatturata::rilascia()
{
    m_bits.clear();
    m_bits.squeeze();
}

QImage ImmagineCatturata::immagine(bool grigio) const
{
    if (!haMemoria())
        return {};
    QImage out(m_width, m_height, QImage::Format_BGR888);
    if (out.isNull())
        return {};
    for (int row = 0; row < m_height; ++row)
        memcpy(out.scanLine(m_height - 1 - row), m_bits.constData() + m_bytesPerLine * row,
               static_cast<size_t>(m_width) * 3);
    if (grigio)
        ConvertiInGrigi(out.bits(), m_width, m_height, static_cast<int>(out.bytesPerLine()));
    return out;
}
