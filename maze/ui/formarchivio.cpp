#include "formarchivio.h"

#include "trivantiapp.h"

#include "forms/designtable.h"
#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "forms/picturebox.h"

namespace {

constexpr int kMuri = 4;
constexpr int kImmagini = 20;

} // namespace

FormArchivio::FormArchivio(TrivantiApp &app) : Form(QStringLiteral("FormArchivio")), m_app(app) {}

FormWidget *FormArchivio::createWidget()
{
    auto *w = new FormWidget(name());
    std::vector<design::Control> t;
    for (int i = 0; i < kMuri; ++i) {
        design::Control c;
        c.kind = design::Kind::PictureBox;
        c.name = QStringLiteral("PictureMuro");
        c.index = i;
        c.left = 120 + i * 1000;
        c.width = c.height = 900;
        c.picture = m_app.fileProgramma(QStringLiteral("immagini/muro%1.png").arg(i));
        t.push_back(c);
    }
    for (int i = 0; i < kImmagini; ++i) {
        design::Control c;
        c.kind = design::Kind::Image;
        c.name = QStringLiteral("Image2");
        c.index = i;
        c.left = 120 + (i % 10) * 1000;
        c.top = 1200 + (i / 10) * 1000;
        c.width = c.height = 855;
        c.stretch = true;
        c.picture = m_app.fileProgramma(
            QStringLiteral("immagini/arrivo%1.png").arg(i, 2, 10, QLatin1Char('0')));
        t.push_back(c);
    }
    design::buildControls(w, t);
    return w;
}

QImage FormArchivio::immagine(const QString &nome, int indice)
{
    load();
    if (!widget())
        return {};
    QObject *c = widget()->control(nome, indice);
    if (auto *box = qobject_cast<PictureBox *>(c))
        return box->picture();
    if (auto *img = qobject_cast<ImageBox *>(c))
        return img->picture();
    return {};
}

int FormArchivio::numeroMuri()
{
    load();
    return widget() ? static_cast<int>(widget()->members(QStringLiteral("PictureMuro")).size()) : 0;
}

QImage FormArchivio::PictureMuro(int indice)
{
    return immagine(QStringLiteral("PictureMuro"), indice);
}

int FormArchivio::numeroImmagini()
{
    load();
    return widget() ? static_cast<int>(widget()->members(QStringLiteral("Image2")).size()) : 0;
}

QImage FormArchivio::Image2(int indice)
{
    return immagine(QStringLiteral("Image2"), indice);
}
