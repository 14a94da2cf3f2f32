// Timed run of Cercavox9x's player (release build, offscreen or on a display):
//   QT_QPA_PLATFORM=offscreen build/release/bench/bench_cercavox9x
// Prints start to window, a choice to its first frame (made 3 s after the window shows), the memory
// of the host process and of the whole process tree with the demo playing, and the growth after 20
// more choices.

#include "filelistbox.h"
#include "flashcontrol.h"
#include "fonts.h"
#include "form1.h"
#include "webenginesetup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

#include <cstdio>

namespace {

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

// This process and every process below it.
QStringList processTree()
{
    QStringList tree{QString::number(QCoreApplication::applicationPid())};
    bool grew = true;
    while (grew) {
        grew = false;
        for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (tree.contains(pid) || !stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray text = stat.readAll();
            const QList<QByteArray> rest = text.mid(text.lastIndexOf(')') + 2).split(' ');
            if (rest.size() > 1 && tree.contains(QString::fromLatin1(rest[1]))) {
                tree.append(pid);
                grew = true;
            }
        }
    }
    return tree;
}

void report(const char *what)
{
    long pss = 0;
    const QStringList tree = processTree();
    for (const QString &pid : tree)
        pss += procKb(pid, "smaps_rollup", "Pss:");
    std::printf("%-34s host RSS %6.1f MB, tree PSS %6.1f MB (%lld processes)\n", what,
                procKb(QStringLiteral("self"), "status", "VmRSS:") / 1024.0, pss / 1024.0,
                static_cast<long long>(tree.size()));
}

bool showsFrame19(FlashControl *player)
{
    const QImage shot = player->view()->grab().toImage();
    const double s = std::min(shot.width() / 300.0, shot.height() / 250.0);
    const QColor c = shot.pixelColor(int((shot.width() - 300 * s) / 2 + 75 * s),
                                     int((shot.height() - 250 * s) / 2 + 175 * s));
    return c != Qt::white && c.alpha() == 255 && c.red() < 200;
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    prepareWebEngine();
    QApplication app(argc, argv);
    installFontSubstitutions();

    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("swf"));
    QFile::link(QStringLiteral(CERCAVOX_PROGRAM "/ruffle"), dir.filePath(QStringLiteral("ruffle")));
    QFile::copy(QStringLiteral(CERCAVOX_PROGRAM "/swf/Esempio.swf"),
                dir.filePath(QStringLiteral("swf/Esempio.swf")));
    QFile::copy(QStringLiteral(CERCAVOX_TESTS "/griglia30.swf"),
                dir.filePath(QStringLiteral("swf/griglia30.swf")));
    const QString folder = dir.path() + u'/';

    FlashControl *player = nullptr;
    Form1 form(folder, [&](QWidget *parent) {
        player = new FlashControl(folder, parent);
        return player;
    });
    form.showMaximized();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    std::printf("start to window                    %6lld ms\n",
                static_cast<long long>(sinceStart.elapsed()));

    // A child takes a moment to choose; meanwhile the page prepares the player.
    const int thinking = 3000;
    QTest::qWait(thinking);
    if (!player)
        return 6;

    const auto choose = [&](const QString &name) {
        QSignalSpy loaded(player, &FlashControl::loaded);
        form.CaricaSwf->setCurrentItem(form.CaricaSwf->findItems(name, Qt::MatchExactly).first());
        return loaded.wait(60000);
    };

    QElapsedTimer choice;
    choice.start();
    if (!choose(QStringLiteral("griglia30.swf")))
        return 2;
    const qint64 loadedAt = choice.elapsed();
    while (!showsFrame19(player) && choice.elapsed() < 20000)
        QTest::qWait(10);
    std::printf("a choice to its first frame        %6lld ms (page's loaded signal %lld ms; "
                "chosen %d ms after the window showed)\n",
                static_cast<long long>(choice.elapsed()), static_cast<long long>(loadedAt),
                thinking);

    if (!choose(QStringLiteral("Esempio.swf")))
        return 3;
    QTest::qWait(2000);
    report("demo playing:");
    // CERCAVOX_SCHERMATE names a folder for a picture of the window with the demo.
    if (const QString folder = qEnvironmentVariable("CERCAVOX_SCHERMATE"); !folder.isEmpty())
        form.grab().save(folder + QStringLiteral("/cercavox9x-demo.png"));
    const long before = procKb(QStringLiteral("self"), "status", "VmRSS:");
    QElapsedTimer twenty;
    twenty.start();
    for (int i = 0; i < 20; ++i) {
        if (!choose(i % 2 ? QStringLiteral("Esempio.swf") : QStringLiteral("griglia30.swf")))
            return 4;
    }
    const qint64 eachChoice = twenty.elapsed() / 20;
    QTest::qWait(2000);
    report("after 20 more choices:");
    const long after = procKb(QStringLiteral("self"), "status", "VmRSS:");
    std::printf("host growth over 20 choices        %+6.1f %%\n",
                100.0 * (after - before) / before);
    std::printf("a choice once prepared (20 in a row) %4lld ms each to the loaded signal\n",
                static_cast<long long>(eachChoice));
    return 0;
}
