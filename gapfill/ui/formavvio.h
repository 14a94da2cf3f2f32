#pragma once

#include "programwindow.h"

namespace lacunetto {

class LacunettoApp;

// The name window: the child types a name and starts the exercise window. The only way on is
// the start button: the window system cannot close it.
class FormAvvio : public ProgramWindow
{
    Q_OBJECT

public:
    explicit FormAvvio(LacunettoApp &app);

    void StartExercise();

protected:
    FormWidget *buildWindow() override;
    void onLoad() override;
    void onActivate() override;

private:
    LacunettoApp &m_app;
};

} // namespace lacunetto
