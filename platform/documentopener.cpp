/*
 * Opens a document by its absolute path, handing it to a test hook if one is set and to the
 * desktop's URL handler otherwise.
 */
#include "documentopener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

// A function-local static is built on first use, so no static initialisation order is involved.
std::function<void(const QString &)> &hook()
{
    static std::function<void(const QString &)> h;
    return h;
}

} // namespace

void openDocument(const QString &path)
{
    // A missing document opens nothing, with or without a viewer.
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        return;
    if (hook()) {
        hook()(file.absoluteFilePath());
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

void setDocumentOpenerHook(std::function<void(const QString &)> h)
{
    hook() = std::move(h);
}
