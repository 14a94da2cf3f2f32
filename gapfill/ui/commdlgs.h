#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace lacunetto {

// The two dialogs of the exercise window: choosing a text file, choosing a font.

// What the open dialog is asked to show.
struct FileDialogRequest
{
    QString title;
    QString folder;
    QStringList filters; // "description (pattern)", the first one selected
};

// The open dialog: only existing files can be chosen. The chosen path, or "" when the user
// cancels.
QString ShowFileDialog(QWidget *owner, const QString &title, const QString &folder);

// The filters of the open dialog: text files first, then every file.
QStringList textFileFilters();

// The font dialog for `control`: on a choice the control takes its name, bold, italic,
// underline and size (rounded to a whole point, halves to the even one); strikeout and colour
// are not used. False, and the control unchanged, when the user cancels.
bool ShowFontDialog(QWidget *owner, QWidget *control);

// Tests answer without a dialog while a responder is set ("" or nothing for Cancel); pass
// nullptr to show the real dialogs again.
using FileDialogResponder = std::function<QString(const FileDialogRequest &)>;
void setFileDialogResponder(FileDialogResponder responder);
using FontDialogResponder = std::function<std::optional<QFont>(const QFont &current)>;
void setFontDialogResponder(FontDialogResponder responder);

} // namespace lacunetto
