#pragma once

#include "forms/form.h"

#include <memory>

class clsResize;

namespace trivanti {

class TrivantiApp;

// The about window: two texts of the program, the translator's lines of the current
// language, and a picture that opens the program's document. "Chiudi" goes back to the menu.
class FormInfo : public Form
{
    Q_OBJECT

public:
    explicit FormInfo(TrivantiApp &app);
    ~FormInfo() override;

protected:
    FormWidget *createWidget() override;
    void onLoad() override;
    // It has no close button of its own, yet the window manager offers one: "Chiudi".
    void closeRequest() override { Command1_Click(); }
    void onActivate() override;

private:
    void Form_Resize();
    void Command1_Click();
    void Image1_Click();

    TrivantiApp &m_app;
    std::unique_ptr<clsResize> m_resizer;
};

} // namespace trivanti
