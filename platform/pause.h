#pragma once

class QObject;

// Waits `seconds` while the event loop keeps running (clicks, keys, timers, repaints).
// A pause of 0 or less returns at once without handling events. When `guard` is given and
// is destroyed during the wait, the pause ends early and returns false: the caller's window
// is gone and it must not go on. Returns true when the whole time has passed.
bool Pause(double seconds, const QObject *guard = nullptr);
