/*
 * Describes, as a design table, the pictures the maze windows' picture store loads: four wall
 * pictures in one row and twenty goal pictures in two rows of ten below, all from the program's
 * immagini folder.
 */
#include "maze/ui/formarchivio.h"

#include "maze/ui/trivantiapp.h"

namespace trivanti {

namespace {

constexpr int kMuri = 4;
constexpr int kImmagini = 20;

} // namespace

FormArchivio::FormArchivio(TrivantiApp &app)
    : PictureStore(QStringLiteral("FormArchivio")), m_app(app)
{
}

std::vector<design::Control> FormArchivio::designTable() const
{
    std::vector<design::Control> t;
    for (int i = 0; i < kMuri; ++i) {
        design::Control c;
        c.kind = design::Kind::PictureBox;
        c.name = QStringLiteral("PictureMuro");
        c.index = i;
        c.left = 120 + i * 1000;
        c.width = c.height = 900;
        c.picture = m_app.programFile(QStringLiteral("immagini/muro%1.png").arg(i));
        t.push_back(c);
    }
    for (int i = 0; i < kImmagini; ++i) {
        design::Control c;
        c.kind = design::Kind::Image;
        c.name = QStringLiteral("Image2");
        c.index = i;
        // Goal picture i sits in column i % 10 and row i / 10, with a two-digit file number: index
        // 13 gives left 3120, top 2200 and arrivo13.png, and index 5 gives arrivo05.png.
        c.left = 120 + (i % 10) * 1000;
        c.top = 1200 + (i / 10) * 1000;
        c.width = c.height = 855;
        c.stretch = true;
        c.picture = m_app.programFile(
            QStringLiteral("immagini/arrivo%1.png").arg(i, 2, 10, QLatin1Char('0')));
        t.push_back(c);
    }
    return t;
}

} // namespace trivanti
