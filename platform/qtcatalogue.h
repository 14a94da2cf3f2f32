#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>

// Qt's own texts (standard buttons, dialogs, text-box menus) in `locale`'s language, from the
// catalogues installed with Qt. Null when Qt has none for it (English is Qt's own).
std::unique_ptr<QTranslator> qtCatalogue(const QLocale &locale);
