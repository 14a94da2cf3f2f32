#pragma once

#include "essresizer.h"
#include "forms/form.h"

#include <QImage>
#include <QSize>

namespace trivanti {

class TrivantiApp;

// The splash: a white-to-blue gradient over the whole screen, the title, the date, a
// picture and the start button. The button, the title or the date open the level menu.
class FormAvvio : public Form
{
    Q_OBJECT

public:
    explicit FormAvvio(TrivantiApp &app);

protected:
    FormWidget *createWidget() override;
    void onLoad() override;
    // On to the menu, as the start button does.
    void closeRequest() override { apriMenu(); }
    void onActivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Resize();
    void dipingiSfumatura();
    void apriMenu();
    void adattaFiguraAvvio();

    TrivantiApp &m_app;
    EssResizer m_resizer;
    QSize m_sfumatura;    // the size the gradient was drawn for; empty until the first activation
    QImage m_figuraAvvio; // the start button's picture at its own size
};

} // namespace trivanti
