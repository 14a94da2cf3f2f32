#pragma once

// The application's style: the platform's own, with its standard icons (a menu bar's overflow
// arrow, a message box's symbol) read from their picture files only when first shown. To read
// one, Qt loads every image-format plug-in with its libraries; a menu bar whose items all fit
// never needs its arrow. A menu bar's current item is highlighted whether its menu is open or
// not, as on the platform the programs come from: Qt's own style shows nothing while Alt and the
// arrow keys move through the bar. Call once, after the application object is made.
void installApplicationStyle();
