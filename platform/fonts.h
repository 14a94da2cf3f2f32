#pragma once

// The programs name Windows fonts; these map them to the free fonts installed with the suite
// (Arial to Liberation Sans, Courier New to Liberation Mono, Comic Sans MS to Comic Neue,
// MS Sans Serif and Verdana to DejaVu Sans). Call once at start, before any window is built.
void installFontSubstitutions();
