#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>

// Real prints through CUPS and its PDF printer: the jobs the server knows, the PDF each one
// left, and that PDF as pixels.
namespace cupsprova {

inline constexpr int dpi = 150;

// Millimetres on a page rendered at `dpi`.
inline double mm(int pixels)
{
    return pixels * 25.4 / dpi;
}

struct Lavoro
{
    int id;
    QString titolo;
    bool completato;
};

QList<Lavoro> lavori();
int ultimoLavoro();
// The folder cups-pdf writes into for the user running the tests.
QString cartellaCupsPdf();
// Waits until `copie` jobs named `titolo` newer than `prima` are done; their numbers, or an
// empty list on time-out.
QList<int> attendiLavori(int prima, const QString &titolo, int copie);
// The PDF job `id` left in `cartella`; "" while there is none.
QString pdfDelLavoro(const QString &cartella, int id);
// The PDF of job `id` as pixels at `dpi`, a landscape page read the right way up; a null
// image when it does not come.
QImage paginaOrizzontale(const QString &cartella, int id);
// The bounding box of the pixels that pass `test`.
QRect riquadro(const QImage &img, const std::function<bool(QRgb)> &test);

inline bool scuro(QRgb c)
{
    return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100;
}

inline bool rosso(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
}

} // namespace cupsprova
