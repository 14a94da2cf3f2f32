#include "oddfiles.h"

#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace oddfiles {

bool make(const QString &kind, const QString &path, const QByteArray &tail)
{
    if (kind == QLatin1String("zero"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind != QLatin1String("huge"))
        return false;
    QFile file(path);
    // Growing the file leaves a hole: no block is written for it.
    return file.open(QIODevice::WriteOnly) && file.resize(kHugeBytes) &&
           file.seek(kHugeBytes - tail.size()) && file.write(tail) == tail.size();
}

void addRows()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("huge sparse file") << "huge";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("fifo nobody writes into") << "fifo";
}

} // namespace oddfiles
