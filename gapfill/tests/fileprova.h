#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Whole files for the tests: read ("<missing>" when there is none) and written.

inline QByteArray leggiFile(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void scriviFile(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size())
        qFatal("cannot write the fixture");
}
