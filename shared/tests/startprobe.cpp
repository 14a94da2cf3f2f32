#include "forms/formwidget.h"
#include "programwindow.h"
#include "startprogram.h"

#include <cstdio>

// A program of the suite's shape for tst_startprogram: one copy at a time, and a first window
// that says on its output when it is shown.
namespace {

class ProbeApp : public ProgramAppOf<ProbeApp>
{
public:
    using ProgramAppOf::ProgramAppOf;
};

class FirstWindow : public ProgramWindow
{
public:
    FirstWindow() : ProgramWindow(QStringLiteral("FirstWindow")) {}

protected:
    FormWidget *buildWindow() override { return new FormWidget(name()); }
    void onActivate() override
    {
        std::puts("shown");
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    const ProgramStart how{.singleInstance = QStringLiteral("startprobe")};
    return startProgram<ProbeApp, FirstWindow>(
        argc, argv, how, [](ProbeApp &, bool otherCopyRunning) { return !otherCopyRunning; });
}
