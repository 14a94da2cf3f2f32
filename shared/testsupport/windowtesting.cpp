/*
 * Checks and drives the program's forms from inside a test process. The layout checks walk
 * FormWidget::controls() or the form's QMenu children, compare each visible control with what its
 * text or its neighbours need, and return the object names at fault, empty when all fit. The other
 * helpers act as the user or the event loop would: they flush posted events, emit a VbTimer's
 * timeout, send a key to the focus widget or a tooltip request, and wait for picture loaders with
 * QTest::qWaitFor. Screens are read from widget grabs and renders, and no state is kept between
 * calls.
 */
#include "windowtesting.h"

#include "forms/commandbutton.h"
#include "forms/formwidget.h"
#include "forms/line.h"
#include "forms/pictureloader.h"
#include "forms/shape.h"
#include "vbtimer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QWidget>

#include <algorithm>
#include <array>

namespace windowtesting {

void flushEvents()
{
    // processEvents() does not run deleteLater() deletions, so they are sent first and the objects
    // are gone before the queued events run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QString screenshotFolder()
{
    return QStringLiteral(TRALVI_SCREENSHOT_FOLDER);
}

bool saveScreenshot(QWidget *w, const QString &name)
{
    // With no screenshot asked for, true, so a check on the result passes.
    if (!qEnvironmentVariableIsSet("TRALVI_SCREENSHOTS"))
        return true;
    const QString folder = screenshotFolder();
    QDir().mkpath(folder);
    // The file is named by the screen's size, not the widget's: "menu" on a 1024 x 768 screen
    // gives "menu-1024x768.png".
    const QSize screen = w->screen()->size();
    return w->grab().save(QStringLiteral("%1/%2-%3x%4.png")
                              .arg(folder, name)
                              .arg(screen.width())
                              .arg(screen.height()));
}

QStringList cutTexts(FormWidget *w)
{
    QStringList out;
    for (QObject *c : w->controls()) {
        auto *widget = qobject_cast<QWidget *>(c);
        // Hidden and zero-sized controls cannot show a cut text and are skipped.
        if (!widget || !widget->isVisibleTo(w) || widget->size().isEmpty())
            continue;
        bool cut = false;
        if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget)) {
            // For a box or option button the size hint holds the indicator and the text together,
            // so it is compared even when the text is empty.
            cut = widget->sizeHint().width() > widget->width();
        } else if (auto *b = qobject_cast<QAbstractButton *>(widget); b && !b->text().isEmpty()) {
            // The style's smallest button is no cut: only a caption that cannot show whole.
            cut = b->sizeHint().width() > b->width() &&
                  oneLineCaptionWidth(b->font(), b->text()) > b->width();
        } else if (auto *l = qobject_cast<QLabel *>(widget); l && !l->text().isEmpty()) {
            // The height the label's wrapped text needs at its present width; a label lower than
            // that cuts its last lines.
            cut = l->heightForWidth(l->width()) > l->height();
        }
        if (cut)
            out << c->objectName();
    }
    return out;
}

QStringList cutMenuItems(FormWidget *w)
{
    QStringList out;
    for (QMenu *menu : w->findChildren<QMenu *>()) {
        if (!menu->menuAction()->isVisible())
            continue;
        // The menu is opened and the events flushed so that it is laid out and painted before it
        // is grabbed.
        menu->popup(QPoint(0, 0));
        flushEvents();
        const QImage shot = menu->grab().toImage();
        const QFontMetrics metrics(menu->font());
        for (QAction *a : menu->actions()) {
            if (!a->isVisible() || a->isSeparator() || a->text().isEmpty())
                continue;
            QString text = a->text();
            // Mnemonic markers go as Qt shows them: "&&" is held as \x01 while single "&" are
            // removed, so "Sa&lva && esci" becomes "Salva & esci".
            text.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(u'&');
            text.replace(u'\x01', u'&');
            // Inside the item, clear of the menu's frame lines.
            const QRect r = menu->actionGeometry(a).adjusted(2, 0, -2, 0) & shot.rect();
            // left starts past the right edge and right at -1: a row with no ink gives a negative
            // width and is reported as cut.
            int left = r.right() + 1;
            int right = -1;
            for (int y = r.top(); y <= r.bottom(); ++y) {
                // Ink stands out from the row's commonest shade (highlighted or not).
                std::array<int, 256> shades{};
                // A count of each of the 256 grey levels in this pixel row.
                for (int x = r.left(); x <= r.right(); ++x)
                    ++shades[static_cast<std::size_t>(qGray(shot.pixel(x, y)))];
                const auto background =
                    std::max_element(shades.begin(), shades.end()) - shades.begin();
                for (int x = r.left(); x <= r.right(); ++x) {
                    // A pixel is ink when its grey differs from the row's background by more than
                    // 60 levels.
                    if (std::abs(qGray(shot.pixel(x, y)) - background) > 60) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                }
            }
            // The text's ink runs from its first glyph's left bearing to its last one's right
            // bearing; a cut text (with an ellipsis) is at least a glyph shorter.
            const int ink = metrics.horizontalAdvance(text) -
                            std::max(0, metrics.leftBearing(text.front())) -
                            std::max(0, metrics.rightBearing(text.back()));
            // Two pixels are allowed for rounding: with an ink width of 80, a found width under 78
            // is reported.
            if (right - left + 1 < ink - 2)
                out << QStringLiteral("%1 \"%2\"").arg(a->objectName(), text);
        }
        // Closed again so that the next menu is opened and grabbed alone.
        menu->hide();
    }
    return out;
}

QStringList overlappingControls(FormWidget *w)
{
    QList<QWidget *> shown;
    for (QObject *c : w->controls()) {
        auto *widget = qobject_cast<QWidget *>(c);
        if (widget && !widget->isWindow() && widget->isVisibleTo(w) &&
            !qobject_cast<Shape *>(widget) && !qobject_cast<Line *>(widget) &&
            !qobject_cast<QTabWidget *>(widget))
            shown.append(widget);
    }
    QStringList out;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            QWidget *a = shown.at(i);
            QWidget *b = shown.at(j);
            // Neighbours of a design may share an edge a rounded twip or two wide.
            const QRect shared = a->geometry() & b->geometry();
            // Only controls with the same parent are compared, and the common part must be over 3
            // pixels both ways: a 2-pixel shared strip passes, a 4 x 4 one is reported.
            if (a->parentWidget() == b->parentWidget() && shared.width() > 3 && shared.height() > 3)
                out << a->objectName() + u'/' + b->objectName();
        }
    }
    return out;
}

QStringList controlsOutside(FormWidget *w)
{
    QStringList out;
    // The area in its own coordinates, from (0, 0); the geometry of its direct children is in the
    // same coordinates, so only those are checked.
    const QRect area = w->clientArea()->rect();
    for (QObject *c : w->controls()) {
        auto *widget = qobject_cast<QWidget *>(c);
        if (!widget || !widget->isVisibleTo(w) || widget->parentWidget() != w->clientArea())
            continue;
        if (!area.contains(widget->geometry()))
            out << c->objectName();
    }
    return out;
}

QImage paintedAlone(QWidget *w)
{
    QImage out(w->size(), QImage::Format_ARGB32_Premultiplied);
    // Pixels the widget leaves unpainted keep alpha 0.
    out.fill(Qt::transparent);
    // Empty render flags leave out both DrawWindowBackground and DrawChildren, so only the
    // widget's own painting reaches the image.
    w->render(&out, QPoint(), QRegion(), QWidget::RenderFlags());
    return out;
}

bool tick(QObject *timer)
{
    auto *t = qobject_cast<VbTimer *>(timer);
    if (!t || !t->enabled())
        return false;
    // The signal is emitted at once, without waiting for the interval or the event loop.
    Q_EMIT t->timeout();
    return true;
}

bool picturesRead(const PictureLoader &loader)
{
    // Polls loader.idle() while processing events, until it holds or the patience runs out.
    return QTest::qWaitFor([&loader] { return loader.idle(); }, kPatienceMs);
}

bool picturesRead(QWidget *window)
{
    const auto loaders = window->findChildren<PictureLoader *>();
    // No loaders gives true; the first loader that stays busy gives false, and the loaders after
    // it are not waited for.
    return std::all_of(loaders.cbegin(), loaders.cend(),
                       [](const PictureLoader *l) { return picturesRead(*l); });
}

bool pressKey(Qt::Key key)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return false;
    // The focus widget gets the key whether it is shown or not.
    QTest::keyClick(focus, key);
    return true;
}

QString markupName()
{
    return QStringLiteral("<b>grassetto <font color=red size=7>ROSSO");
}

QString shownText(const QLabel *label)
{
    // AutoText counts as rich only when Qt::mightBeRichText() guesses so; markupName() in an
    // AutoText label then shows as "grassetto ROSSO".
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
}

QString plainText(const QLabel *label)
{
    const QString shown = shownText(label);
    // Only an explicit PlainText format goes unmarked; AutoText gets the mark even when its text
    // looks plain.
    return label->textFormat() == Qt::PlainText ? shown
                                                : QStringLiteral("(not plain text) ") + shown;
}

QLabel *showToolTip(QWidget *w)
{
    const QPoint centre = w->rect().center();
    // A tooltip request at the widget's centre, in its own and in screen coordinates, as the mouse
    // resting there sends.
    QHelpEvent event(QEvent::ToolTip, centre, w->mapToGlobal(centre));
    QApplication::sendEvent(w, &event);
    for (QWidget *top : QApplication::topLevelWidgets()) {
        // The tooltip label is found by its Qt class name among the shown top-level widgets.
        if (top->inherits("QTipLabel") && top->isVisible())
            return qobject_cast<QLabel *>(top);
    }
    return nullptr;
}

int redPixels(QWidget *w)
{
    // grab() paints the widget with its children, as it shows on the screen.
    const QImage shot = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // The test counts as 0 or 1, so each strong red pixel adds one.
            n += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    }
    return n;
}

} // namespace windowtesting
