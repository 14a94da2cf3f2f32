#pragma once

// The programs name Windows fonts; these map them to the free fonts installed with the suite
// (Arial to Liberation Sans, Courier New to Liberation Mono, Comic Sans MS to Comic Neue,
// MS Sans Serif and Verdana to DejaVu Sans). Call once at start, before any window is built.
void installFontSubstitutions();

// Reads the system's font configuration on a thread of its own while the program sets itself
// up, so that laying out the first window's text does not wait for it. Call first thing in
// main(), before the application object; the end of the program waits for the thread.
void prepareFonts();
