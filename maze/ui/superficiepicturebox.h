#pragma once

#include "maze/core/superficie.h"

#include <QPointer>

class PictureBox;

namespace trivanti {

// The maze drawing on a window's picture box; nothing is drawn once the box is gone.
class SuperficiePictureBox final : public Superficie
{
public:
    explicit SuperficiePictureBox(PictureBox *box);

    void setDrawWidth(int pixel) override;
    void line(int x1, int y1, int x2, int y2, long long colore) override;
    void box(int x1, int y1, int x2, int y2, long long colore) override;
    std::optional<QRect> cambiatoDaUltimo() override;
    void limita(const QRect &zona) override;

private:
    QPointer<PictureBox> m_box;
};

} // namespace trivanti
