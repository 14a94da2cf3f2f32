#pragma once

#include "forms/form.h"

#include <memory>

class clsResize;

// What the windows of the suite's programs do alike: no border, and a close request from the
// window system doing what the window's own way out does (closeRequest()), never a plain
// unload. A window sized to the screen at its load (translateToScreen(), sizeToScreen()) keeps
// its controls in proportion at each resize, is shown over the whole screen and fills the screen
// at each activation (activateFullScreen()).
class ProgramWindow : public Form
{
    Q_OBJECT

public:
    explicit ProgramWindow(const QString &name);
    ~ProgramWindow() override;

protected:
    // The window with its controls and menus, at its design size; the base wires it.
    virtual FormWidget *buildWindow() = 0;
    // The window's own way out; nothing by default, never a plain unload.
    void closeRequest() override {}
    // What rescales the controls at each resize: by default the window's own resizer, made by
    // translateToScreen(); none before.
    virtual clsResize *resizer() const;

    FormWidget *createWidget() override;

    // The load of a window sized to the screen: translated into the current language, then at
    // three quarters of the screen with a resizer of its own (sizeToScreen()). False when the
    // window unloaded while being translated.
    bool translateToScreen();
    // A resizer that has just sized the loading window to three quarters of the screen. The
    // window is then shown over the whole screen, the size its activation gives it.
    std::unique_ptr<clsResize> sizeToScreen();
    // The activation of a window sized to the screen: the whole screen, and the focus on its
    // control `focus` when it has one.
    void activateFullScreen(const QString &focus = QString());

private:
    std::unique_ptr<clsResize> m_resizer;
};
