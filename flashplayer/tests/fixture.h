#pragma once

#include <QByteArray>
#include <QFile>

namespace cercavox9x {

// The bytes of a file in the tests' data folder (the movies that tools/make_swf.py writes).
inline QByteArray fixture(const QString &name)
{
    QFile f(qEnvironmentVariable("TRALVI_TEST_DATA") + u'/' + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

} // namespace cercavox9x
