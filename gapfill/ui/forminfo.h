#pragma once

#include "forms/form.h"

#include <QMargins>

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
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    // The window manager's frame around the window: none until it has taken the window.
    QMargins cornice() const;
    // The whole frame, title bar included, covers the screen.
    void riempiSchermo();

    LacunettoApp &m_app;
    std::unique_ptr<clsResize> m_resizer;
    QMargins m_cornice; // the frame the window was last fitted with
};

} // namespace lacunetto
