#pragma once

#include "picturestore.h"

namespace trivanti {

class TrivantiApp;

// The picture store of the maze windows. It holds the four wall pictures PictureMuro(0..3)
// and the twenty goal pictures Image2(0..19).
class FormArchivio : public PictureStore
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormArchivio)

public:
    explicit FormArchivio(TrivantiApp &app);

    // Each loads the store first when needed; a missing picture is a null image.
    int numeroMuri() { return count(QStringLiteral("PictureMuro")); }
    QImage PictureMuro(int indice) { return picture(QStringLiteral("PictureMuro"), indice); }
    int numeroImmagini() { return count(QStringLiteral("Image2")); }
    QImage Image2(int indice) { return picture(QStringLiteral("Image2"), indice); }

protected:
    std::vector<design::Control> designTable() const override;

private:
    TrivantiApp &m_app;
};

} // namespace trivanti
