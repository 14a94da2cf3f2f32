#pragma once

// Gives the keyboard back to the window that opened a message box or another dialog when the
// box closes. A window manager does that itself; without one (a kiosk set-up for a switch
// user) the focus went to no window, and keys went nowhere until a click. And a window that
// gets the keyboard back with its focus left on its menu bar gives it back to its control, so
// that its keys reach it again after a box that the menu bar opened by keyboard. Call once,
// after the application object is made.
void returnFocusAfterDialogs();
