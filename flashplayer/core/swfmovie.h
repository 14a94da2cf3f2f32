#pragma once

#include <QByteArray>

// The bytes of a movie as the player is given them. Ruffle's JavaScript interface cannot jump
// to a frame or switch looping off, so ActionScript 1/2 movies get both as frame actions:
// "GotoFrame n; Stop" at the end of the first frame and a Stop in the last one.
namespace swf {

enum class Kind {
    Plain,         // "FWS": actions added
    Compressed,    // "CWS": inflated, actions added
    Lzma,          // "ZWS": handed over unchanged
    ActionScript3, // handed over unchanged: frame actions of version 1/2 would not run
    Unreadable,    // not a movie, or damaged: handed over unchanged
};

struct Prepared
{
    Kind kind = Kind::Unreadable;
    QByteArray bytes;
};

// gotoFrame counts from 0 (19 is the twentieth frame); below 0 adds no jump, only the final Stop.
Prepared prepare(const QByteArray &movie, int gotoFrame);

} // namespace swf
