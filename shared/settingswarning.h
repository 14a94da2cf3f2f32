#pragma once

#include <QString>

// Tells the user, once a run, that the settings cannot be kept: the first failed save shows a
// warning naming what could not be written, later ones pass silently, and the program goes on
// with the settings it holds.
class SettingsWarning
{
public:
    // `program` titles the box and is named in its text. With `translated` the lines come from
    // the language file (ids 0030 or 0032, and 0031) where it has them; otherwise, and where it
    // has none, they are Italian.
    SettingsWarning(QString program, bool translated);

    // After every save, with its result and the settings file it went to. The box names the
    // folder when the folder is missing or cannot be written, else the file itself (a link, a
    // read-only file, a folder in its place). True when the box was shown.
    bool afterSave(bool saved, const QString &file);

private:
    QString text(const char *id, const QString &italian) const;

    QString m_program;
    bool m_translated;
    bool m_shown = false;
};
