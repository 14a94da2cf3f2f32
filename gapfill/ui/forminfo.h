#pragma once

#include "forms/form.h"

#include <memory>

class clsResize;

namespace lacunetto {

class LacunettoApp;

// The about window: the credits, a word on the program and the translator's credits.
class FormInfo : public Form
{
    Q_OBJECT

public:
    explicit FormInfo(LacunettoApp &app);
    ~FormInfo() override;

protected:
    FormWidget *createWidget() override;
    void onLoad() override;
    void onActivate() override;

private:
    LacunettoApp &m_app;
    std::unique_ptr<clsResize> m_resizer;
};

} // namespace lacunetto
