#pragma once

// Gives the keyboard back to the window that opened a message box or another dialog when the
// box closes. A window manager does that itself; without one (a kiosk set-up for a switch
// user) the focus went to no window, and keys went nowhere until a click. Call once, after the
// application object is made.
void returnFocusAfterDialogs();
