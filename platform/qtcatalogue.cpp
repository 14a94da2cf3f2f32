#include "qtcatalogue.h"

#include <QLibraryInfo>

std::unique_ptr<QTranslator> qtCatalogue(const QLocale &locale)
{
    auto catalogue = std::make_unique<QTranslator>();
    // "qt_<language>" gathers the catalogues of every Qt module.
    if (!catalogue->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return catalogue;
}
