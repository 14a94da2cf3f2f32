#pragma once

#include "maze/core/labirinto.h"
#include "maze/core/superficie.h"

#include <QString>
#include <QStringList>

namespace trivanti {

// Remembers every drawing call as one line: "width 7", "line 10,20 30,20 &H0",
// "box 10,20 10,20 &HFF".
class SuperficieRegistrata final : public Superficie
{
public:
    void setDrawWidth(int pixel) override
    {
        chiamate.append(QStringLiteral("width %1").arg(pixel));
    }
    void line(int x1, int y1, int x2, int y2, long long colore) override
    {
        chiamate.append(riga(QStringLiteral("line"), x1, y1, x2, y2, colore));
    }
    void box(int x1, int y1, int x2, int y2, long long colore) override
    {
        chiamate.append(riga(QStringLiteral("box"), x1, y1, x2, y2, colore));
    }

    QStringList chiamate;

private:
    static QString riga(const QString &tipo, int x1, int y1, int x2, int y2, long long colore)
    {
        return QStringLiteral("%1 %2,%3 %4,%5 &H%6")
            .arg(tipo)
            .arg(x1)
            .arg(y1)
            .arg(x2)
            .arg(y2)
            .arg(QString::number(colore, 16).toUpper());
    }
};

// A grid drawn as text, two characters a cell: "+-+" a wall above, "|" a wall beside,
// blanks for open sides. The picture of R rows has 2R + 1 lines.
//   "+ +-+"
//   "|   |"
//   "+-+ +"
inline Labirinto labirintoDaDisegno(const QStringList &righe)
{
    const int R = static_cast<int>(righe.size() - 1) / 2;
    const int C = static_cast<int>(righe.first().size() - 1) / 2;
    Labirinto lab(R, C);
    lab.CreaNuovaGriglia();
    const auto segno = [&](int riga, int colonna) {
        const QString &s = righe[riga];
        return colonna < s.size() ? s[colonna] : QChar(u' ');
    };
    for (int r = 1; r <= R; ++r) {
        for (int c = 1; c <= C; ++c) {
            lab.impostaMuro(r, c, 0, segno(2 * (r - 1), 2 * c - 1) == u'-');
            lab.impostaMuro(r, c, 2, segno(2 * r, 2 * c - 1) == u'-');
            lab.impostaMuro(r, c, 3, segno(2 * r - 1, 2 * (c - 1)) == u'|');
            lab.impostaMuro(r, c, 1, segno(2 * r - 1, 2 * c) == u'|');
        }
    }
    return lab;
}

} // namespace trivanti
