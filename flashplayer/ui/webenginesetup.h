#pragma once

namespace cercavox9x {

// Before the application object: registers the player's URL scheme and sets up the web engine
// to draw in software and write no shader cache (its sandbox cannot run as root, so there, and
// only there, it is switched off).
void prepareWebEngine();

} // namespace cercavox9x
