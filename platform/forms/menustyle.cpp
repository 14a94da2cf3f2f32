/*
 * A proxy style adds each menu item's height to its width; one instance is made on demand and
 * parented to the application.
 */
#include "menustyle.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProxyStyle>

namespace {

class MenuStyle final : public QProxyStyle
{
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_MenuItem)
            s.rwidth() += s.height();
        return s;
    }
};

} // namespace

QStyle *menuStyle()
{
    // The QPointer becomes null if the style is destroyed, so a later call creates another one.
    static QPointer<QStyle> style;
    if (!style) {
        style = new MenuStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}
