#pragma once

#include "forms/form.h"

#include <QImage>

class TrivantiApp;

// The picture store of the maze windows: never shown, loaded on first use. It holds the
// four wall pictures PictureMuro(0..3) and the twenty goal pictures Image2(0..19).
class FormArchivio : public Form
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormArchivio)

public:
    explicit FormArchivio(TrivantiApp &app);

    // Each loads the store first when needed; a missing picture is a null image.
    int numeroMuri();
    QImage PictureMuro(int indice);
    int numeroImmagini();
    QImage Image2(int indice);

protected:
    FormWidget *createWidget() override;

private:
    QImage immagine(const QString &nome, int indice);

    TrivantiApp &m_app;
};
