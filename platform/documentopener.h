#pragma once

#include <QString>

#include <functional>

// Opens a local document in the viewer the desktop associates with it. Never goes
// through a shell; failures (no file, no viewer) pass silently.
void openDocument(const QString &path);

// Tests see the documents opened instead of starting a viewer. nullptr restores the viewer.
void setDocumentOpenerHook(std::function<void(const QString &)> hook);
