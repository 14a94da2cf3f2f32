#pragma once

#include "textcodec.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The long text that the timed runs of Lacunetto prepare and answer.
inline constexpr int kBuchi = 121;

// A text of 31,944 characters with 121 holes, one a line of 262 characters as shown, and a
// separator line after the 60th hole.
inline QByteArray testoLungo()
{
    QStringList righe{QStringLiteral("Un testo lungo")};
    const QString riempitivo =
        QStringLiteral(" e poi il testo va avanti, città dopo città,").repeated(8);
    for (int i = 0; i < kBuchi; ++i) {
        const QString inizio = QStringLiteral("Riga %1: la ").arg(i);
        const auto mostrati = inizio.size() + 12;
        righe.append(inizio + QStringLiteral("#parola%1#").arg(i) +
                     riempitivo.left(262 - mostrati));
        if (i == 59)
            righe.append(QStringLiteral("######"));
    }
    return textcodec::toWindows1252(righe.join(QStringLiteral("\r\n")));
}
