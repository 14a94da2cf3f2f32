#include "navigate.h"

#include "documentopener.h"
#include "paths.h"

#include <QFileInfo>

void Navigate(QWidget *window, QString target)
{
    // The window would own a system dialog; the desktop's opener shows none of ours.
    Q_UNUSED(window);
    if (target.isEmpty())
        return;
    const QFileInfo file(target);
    openDocument(paths::resolve(file.path(), file.fileName()));
}
