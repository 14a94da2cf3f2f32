// Timed run of Cercavox9x's window and player (release build):
//   build/release/bench/bench_cercavox9x
// Runs itself twice, each time as a fresh process: on a virtual X display of its own (Xvfb) at
// 1920 x 1080, then under the offscreen platform. Prints the machine's load, start to window,
// start to player prepared, the first choice (made 3 s after the window shows, as a child would)
// and later choices to the frame shown, and the memory of the host process and of its process
// tree after 5 and after 60 choices and with the demo playing. Each figure with a target says
// "(target N)"; the run exits non-zero when one is missed. Figures print either way.

#include "flashplayer/tests/privatedisplay.h"
#include "flashplayer/ui/cercavox9xapp.h"
#include "flashplayer/ui/filelistbox.h"
#include "flashplayer/ui/flashcontrol.h"
#include "flashplayer/ui/form1.h"
#include "flashplayer/ui/webenginesetup.h"
#include "fonts.h"
#include "forms/formwidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace cercavox9x;

namespace {

constexpr int choices = 60;

// A field of /proc/<pid>/<file> in kB ("VmRSS:", "Pss:").
long procKb(const QString &pid, const char *file, const char *field)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid, QLatin1String(file)));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// The fields of /proc/<pid>/stat after the command name (which may hold blanks).
QList<QByteArray> statFields(const QString &pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2).split(' ');
}

// Milliseconds since this process started, by the kernel's record: what the loader takes
// before main counts too.
double sinceProcessStart()
{
    const double started = statFields(QStringLiteral("self")).value(19).toDouble() /
                           static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - started) *
           1000.0;
}

// This process and every process below it.
QStringList processTree()
{
    QStringList tree{QString::number(QCoreApplication::applicationPid())};
    bool grew = true;
    while (grew) {
        grew = false;
        for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            if (tree.contains(pid))
                continue;
            const QList<QByteArray> fields = statFields(pid);
            if (fields.size() > 1 && tree.contains(QString::fromLatin1(fields[1]))) {
                tree.append(pid);
                grew = true;
            }
        }
    }
    return tree;
}

struct Memory
{
    double hostMb = 0;
    double treeMb = 0;
};

Memory memory()
{
    long pss = 0;
    for (const QString &pid : processTree())
        pss += procKb(pid, "smaps_rollup", "Pss:");
    return {procKb(QStringLiteral("self"), "status", "VmRSS:") / 1024.0, pss / 1024.0};
}

QByteArray load()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').mid(0, 3).join(' ') : "?";
}

// Prints one figure; false when it misses its target (a target of 0: none).
bool figure(const char *what, double value, const char *unit, double target = 0)
{
    const bool met = target <= 0 || value <= target;
    if (target > 0)
        std::printf("  %-40s %8.1f %s (target %.0f)%s\n", what, value, unit, target,
                    met ? "" : "  MISSED");
    else
        std::printf("  %-40s %8.1f %s\n", what, value, unit);
    return met;
}

// True when the player shows the test movie's twentieth frame: its square in grid cell 19.
bool showsFrame19(FlashControl *player)
{
    const QImage shot = player->view()->grab().toImage();
    const double s = std::min(shot.width() / 300.0, shot.height() / 250.0);
    const QColor c = shot.pixelColor(int((shot.width() - 300 * s) / 2 + 75 * s),
                                     int((shot.height() - 250 * s) / 2 + 175 * s));
    return c != Qt::white && c.alpha() == 255 && c.red() < 200;
}

// One whole run in this process, on the platform the environment names; the number of misses.
int run(int argc, char *argv[])
{
    prepareWebEngine();
    QApplication app(argc, argv);
    installFontSubstitutions();

    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("swf"));
    QFile::link(QStringLiteral(CERCAVOX_PROGRAM "/ruffle"), dir.filePath(QStringLiteral("ruffle")));
    QFile::copy(QStringLiteral(CERCAVOX_PROGRAM "/swf/Esempio.swf"),
                dir.filePath(QStringLiteral("swf/Esempio.swf")));
    for (const char *name : {"griglia30.swf", "griglia30-cws.swf"})
        QFile::copy(QStringLiteral(CERCAVOX_TESTS "/") + QLatin1String(name),
                    dir.filePath(QStringLiteral("swf/") + QLatin1String(name)));
    const QString folder = dir.path() + u'/';

    Cercavox9xApp program(Cercavox9xApp::services(folder));
    Form1 &form = program.window<Form1>();
    form.load();
    QWidget *window = form.widget();
    auto *player = form.ctl<FlashControl>(QStringLiteral("FlashControl1"));
    auto *list = form.ctl<FileListBox>(QStringLiteral("CaricaSwf"));
    double preparedAt = -1;
    QObject::connect(player, &FlashControl::prepared, [&] { preparedAt = sinceProcessStart(); });
    // Maximised as a window manager would do it: the virtual display has none.
    window->setGeometry(window->screen()->availableGeometry());
    form.show();
    if (!QTest::qWaitForWindowExposed(window)) {
        std::printf("  the window never showed\n");
        return 1;
    }
    int misses = 0;
    misses += !figure("start to window", sinceProcessStart(), "ms", 500);
    QElapsedTimer sinceWindow;
    sinceWindow.start();

    // A child takes a moment to choose; meanwhile the page prepares the player.
    const int thinking = 3000;
    QTest::qWait(int(std::max<qint64>(0, thinking - sinceWindow.elapsed())));
    const bool preparedBeforeChoice = preparedAt >= 0;

    // Choice to the frame shown: the page's loaded signal for this choice, then the picture.
    const auto choose = [&](const QString &name) -> double {
        QSignalSpy loaded(player, &FlashControl::loaded);
        QElapsedTimer choice;
        choice.start();
        list->setCurrentItem(list->findItems(name, Qt::MatchExactly).first());
        if (!loaded.wait(60000))
            return -1;
        while (name.startsWith(QLatin1String("griglia")) && !showsFrame19(player)) {
            if (choice.elapsed() > 20000)
                return -1;
            QTest::qWait(5);
        }
        return double(choice.elapsed());
    };
    const auto settled = [] {
        QTest::qWait(2000);
        return memory();
    };

    const double first = choose(QStringLiteral("griglia30.swf"));
    if (first < 0) {
        std::printf("  the first movie never showed\n");
        return misses + 1;
    }
    if (preparedAt >= 0)
        figure(preparedBeforeChoice ? "start to player prepared"
                                    : "start to player prepared (after the choice)",
               preparedAt, "ms");
    else
        std::printf("  %-40s %s\n", "start to player prepared", "never (the choice came first)");
    misses += !figure("first choice to its frame", first, "ms", 2000);

    QList<double> later;
    Memory afterFive;
    for (int n = 2; n <= choices; ++n) {
        const double ms =
            choose(n % 2 ? QStringLiteral("griglia30.swf") : QStringLiteral("griglia30-cws.swf"));
        if (ms < 0) {
            std::printf("  choice %d never showed\n", n);
            return misses + 1;
        }
        later.append(ms);
        if (n == 5)
            afterFive = settled();
    }
    const Memory afterSixty = settled();
    std::sort(later.begin(), later.end());
    misses += !figure("later choices to the frame, median", later[later.size() / 2], "ms", 500);
    figure("later choices to the frame, worst", later.last(), "ms");
    figure("host RSS after 5 choices", afterFive.hostMb, "MB");
    figure("tree PSS after 5 choices", afterFive.treeMb, "MB");
    misses += !figure("host RSS after 60 choices", afterSixty.hostMb, "MB", 250);
    figure("tree PSS after 60 choices", afterSixty.treeMb, "MB");
    misses += !figure("host RSS growth from 5 to 60 choices",
                      100.0 * (afterSixty.hostMb - afterFive.hostMb) / afterFive.hostMb, "%", 10);
    figure("tree PSS growth from 5 to 60 choices",
           100.0 * (afterSixty.treeMb - afterFive.treeMb) / afterFive.treeMb, "%");

    if (choose(QStringLiteral("Esempio.swf")) < 0)
        return misses + 1;
    const Memory demo = settled();
    misses += !figure("host RSS with the demo playing", demo.hostMb, "MB", 250);
    figure("tree PSS with the demo playing", demo.treeMb, "MB");
    // CERCAVOX_SCHERMATE names a folder for a picture of the window with the demo.
    if (const QString shots = qEnvironmentVariable("CERCAVOX_SCHERMATE"); !shots.isEmpty())
        window->grab().save(
            shots + QStringLiteral("/cercavox9x-demo-%1.png").arg(QGuiApplication::platformName()));
    return misses;
}

// Runs this program again with "--run" and the given platform; its exit status.
int runChild(const char *self, const char *platform)
{
    qputenv("QT_QPA_PLATFORM", platform);
    char runArg[] = "--run";
    char *argv[] = {const_cast<char *>(self), runArg, nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv, environ) != 0)
        return 1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--run") == 0)
        return run(argc, argv) == 0 ? 0 : 1;

    int failed = 0;
    const QByteArray ownDisplay = qgetenv("DISPLAY");
    {
        const PrivateDisplay display(QSize(1920, 1080));
        if (display.name().isEmpty()) {
            std::printf("Xvfb did not start: no figures on a real display\n");
            failed = 1;
        } else {
            qputenv("DISPLAY", display.name().toLatin1());
            std::printf("On a virtual X display, 1920 x 1080 (load %s)\n", load().constData());
            std::fflush(stdout);
            failed |= runChild(argv[0], "xcb");
        }
    }
    if (ownDisplay.isEmpty())
        qunsetenv("DISPLAY");
    else
        qputenv("DISPLAY", ownDisplay);
    std::printf("Offscreen (load %s)\n", load().constData());
    std::fflush(stdout);
    failed |= runChild(argv[0], "offscreen");
    std::printf("load at the end %s; %s\n", load().constData(),
                failed ? "a target was missed" : "every target met");
    return failed;
}
