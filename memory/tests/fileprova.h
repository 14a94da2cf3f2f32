#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Whole files for fixtures and for checking what the program wrote.
inline QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void scrivi(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size())
        qFatal("cannot write the fixture");
}
