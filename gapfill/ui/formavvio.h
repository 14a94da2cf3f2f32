#pragma once

#include "forms/form.h"

#include <memory>

class LacunettoApp;
class clsResize;

// The name window: the child types a name and starts the exercise window.
class FormAvvio : public Form
{
    Q_OBJECT

public:
    explicit FormAvvio(LacunettoApp &app);
    ~FormAvvio() override;

    void StartExercise();

protected:
    FormWidget *createWidget() override;
    void onLoad() override;
    void onActivate() override;

private:
    LacunettoApp &m_app;
    // Its own: another window's load must not make this one rescale that window.
    std::unique_ptr<clsResize> m_resizer;
};
