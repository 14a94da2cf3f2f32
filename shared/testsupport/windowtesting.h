#pragma once

#include "realprogram.h"

#include <QString>
#include <QStringList>
#include <qnamespace.h>

class FormWidget;
class PictureLoader;
class QImage;
class QLabel;
class QObject;
class QWidget;

// Helpers for tests that drive real windows under the offscreen platform.
namespace windowtesting {

// How long a test waits for a window's state (QTRY_*_WITH_TIMEOUT, qWaitForWindow*): as long
// as a real program's test waits.
inline constexpr int kPatienceMs = RealProgram::kPatienceMs;

// Lets deferred deletions and queued events run.
void flushEvents();

// Where saveScreenshot() writes: the build folder's "screenshots".
QString screenshotFolder();

// With TRALVI_SCREENSHOTS set, saves `w` as <build folder>/screenshots/<name>-<W>x<H>.png
// (W x H the window's screen) to be looked at; otherwise does nothing. False only when a
// screenshot was asked for and could not be written.
bool saveScreenshot(QWidget *w, const QString &name);

// The visible text controls of `w` whose text does not fit inside them: buttons, check boxes
// and option buttons narrower than their text, labels too low for their wrapped text.
QStringList cutTexts(FormWidget *w);

// The items of the drop-down menus of `w` that show their text cut (with an ellipsis): each
// menu is opened and the ink of each item's row compared with its text's width.
QStringList cutMenuItems(FormWidget *w);

// The pairs of visible controls side by side in one container that cover a part of each
// other, as "first/second"; not shapes and lines, which draw around others, nor tab strips,
// which lie under their pages.
QStringList overlappingControls(FormWidget *w);

// The visible controls placed on the inner area of `w` that reach beyond it.
QStringList controlsOutside(FormWidget *w);

// What `w` paints by itself, in its own coordinates: its own painting alone, without the
// window's or its container's background or its children; transparent where it paints nothing.
QImage paintedAlone(QWidget *w);

// One tick of the timer control `timer`, as its interval would bring it; false (and no
// tick) when the timer is disabled or is no timer.
bool tick(QObject *timer);

// Waits until every picture `loader` reads side by side is in its control (or found none to
// show), at most the suite's patience; false when one is still awaited.
[[nodiscard]] bool picturesRead(const PictureLoader &loader);
// The same for every picture loader of `window`.
[[nodiscard]] bool picturesRead(QWidget *window);

// `key` pressed and released as a real key press goes: to the widget that has the focus, shown
// or not. False, with nothing sent, when no widget has it.
bool pressKey(Qt::Key key);
// A name that markup would change: bold, then a large red word. Shown as plain text it reads
// exactly so, in the usual colour.
QString markupName();

// The text `label` puts on the screen: its markup applied when the label takes its text as
// rich text, the text itself otherwise.
QString shownText(const QLabel *label);
// shownText(), marked "(not plain text) " in front unless the label takes its text as plain
// text: a label that shows outside text as written gives that text back.
QString plainText(const QLabel *label);

// Shows the tooltip of `w` as resting the mouse on it does; the label that shows it, or
// nullptr when none shows.
QLabel *showToolTip(QWidget *w);

// The pixels of `w` (grabbed as shown) in a strong red, as <font color=red> paints.
int redPixels(QWidget *w);

} // namespace windowtesting
