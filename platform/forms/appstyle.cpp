/*
 * Installs a proxy of the platform style that defers building standard icons and changes how the
 * selected menu-bar item is drawn. standardIcon wraps each request made without an option in a
 * LaterIcon. Its engine asks the base style for the real icon the first time any of its methods
 * needs it, then caches the result. drawControl adds the sunken state to a selected, enabled
 * menu-bar item before drawing.
 */
#include "appstyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QWidget>

#include <optional>

namespace {

// A standard icon that asks the style for it at its first real use.
class LaterIcon final : public QIconEngine
{
public:
    // The const_casts only let QPointer hold the pointers; nothing is changed through them. If the
    // style is destroyed before first use, icon() yields an empty icon. A destroyed widget is
    // passed on as nullptr.
    LaterIcon(const QStyle *style, QStyle::StandardPixmap which, const QWidget *widget)
        : m_style(const_cast<QStyle *>(style)), m_which(which),
          m_widget(const_cast<QWidget *>(widget))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        // The size asked for is in device pixels; dividing by scale gives the logical size, which
        // QIcon::pixmap scales back up.
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("LaterIcon"); }
    // A clone also copies the cached icon, if one was made, so it does not ask the style again.
    QIconEngine *clone() const override { return new LaterIcon(*this); }

private:
    // Built on the first call and kept; later calls return the cached icon even if the style has
    // changed since.
    const QIcon &icon()
    {
        if (!m_icon)
            m_icon = m_style ? m_style->standardIcon(m_which, nullptr, m_widget) : QIcon();
        return *m_icon;
    }

    // Only read; QPointer cannot hold a const object.
    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QPointer<QWidget> m_widget;
    std::optional<QIcon> m_icon;
};

class ApplicationStyle final : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        // An option lives only for this call: such an icon is made now.
        if (option)
            return QProxyStyle::standardIcon(which, option, widget);
        // baseStyle() is used so that the lookup skips this proxy; calling this class's
        // standardIcon again would only wrap another LaterIcon.
        return QIcon(new LaterIcon(baseStyle(), which, widget));
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        // Only a selected, enabled menu-bar item is changed. A copy carries the extra state, so
        // the caller's option is untouched.
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) &&
            (item->state & State_Enabled)) {
            // Drawn as the item whose menu is open.
            QStyleOptionMenuItem current = *item;
            current.state |= State_Sunken;
            QProxyStyle::drawControl(element, &current, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

void installApplicationStyle()
{
    QApplication::setStyle(new ApplicationStyle);
}
