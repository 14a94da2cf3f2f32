#pragma once

#include "programwindow.h"

namespace lacunetto {

class LacunettoApp;

// The name window: the child types a name and starts the exercise window with the start
// button. Closing it by the window system leaves the program, which has nothing to keep yet.
class FormAvvio : public ProgramWindow
{
    Q_OBJECT

public:
    explicit FormAvvio(LacunettoApp &app);

    void StartExercise();

protected:
    FormWidget *buildWindow() override;
    // The window is the only one loaded: unloading it ends the program.
    void closeRequest() override { unload(); }
    void onLoad() override;
    void onActivate() override;

private:
    LacunettoApp &m_app;
};

} // namespace lacunetto
