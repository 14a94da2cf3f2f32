#pragma once

#include "forms/form.h"

#include <memory>

class clsResize;

namespace pomarelle {

class PomarelleApp;

// The splash: the title, what the program is, its date and the start button, on a random
// pale background drawn anew at each load.
class FormAvvio : public Form
{
    Q_OBJECT

public:
    explicit FormAvvio(PomarelleApp &app);
    ~FormAvvio() override;

protected:
    FormWidget *createWidget() override;
    void onLoad() override;
    void onActivate() override;

private:
    void Form_Resize();
    void BottoneAvvio_Click();

    PomarelleApp &m_app;
    std::unique_ptr<clsResize> m_resizer;
};

} // namespace pomarelle
