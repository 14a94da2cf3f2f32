#pragma once

// The application's style: the platform's own, with its standard icons (a menu bar's overflow
// arrow, a message box's symbol) read from their picture files only when first shown. To read
// one, Qt loads every image-format plug-in with its libraries; a menu bar whose items all fit
// never needs its arrow. Call once, after the application object is made.
void installApplicationStyle();
