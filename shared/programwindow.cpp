#include "programwindow.h"

#include "clsresize.h"
#include "forms/formwidget.h"
#include "translateform.h"
#include "windowhelpers.h"

ProgramWindow::ProgramWindow(const QString &name) : Form(name) {}

ProgramWindow::~ProgramWindow() = default;

clsResize *ProgramWindow::resizer() const
{
    return m_resizer.get();
}

FormWidget *ProgramWindow::createWidget()
{
    FormWidget *w = buildWindow();
    w->setBorderless(true);
    connect(w, &FormWidget::resized, this, [this] {
        if (clsResize *r = resizer())
            r->ResizeControls();
    });
    return w;
}

bool ProgramWindow::translateToScreen()
{
    TranslateForm(widget());
    if (!isLoaded())
        return false;
    m_resizer = sizeToScreen();
    return true;
}

std::unique_ptr<clsResize> ProgramWindow::sizeToScreen()
{
    auto resizer = windowhelpers::sizeToScreen(widget(), 75);
    // Its activation, which follows the show at once, fills the screen: shown at that size from
    // the start, it is drawn once and never seen jumping from three quarters of the screen.
    widget()->setOpenMaximized(true);
    return resizer;
}

void ProgramWindow::activateFullScreen(const QString &focus)
{
    widget()->fillScreen();
    if (auto *c = focus.isEmpty() ? nullptr : ctl<QWidget>(focus))
        c->setFocus();
}
