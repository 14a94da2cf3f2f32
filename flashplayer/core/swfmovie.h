#pragma once

#include <QByteArray>

namespace cercavox9x {

// The bytes of a movie as the player is given them. Ruffle's JavaScript interface cannot jump
// to a frame or switch looping off, so ActionScript 1/2 movies get both as frame actions:
// "GotoFrame n; Stop" at the end of the first frame and a Stop in the last one.
namespace swf {

// The largest movie played, in bytes: as stored, and as a compressed movie declares it inflated.
constexpr qint64 maxMovieSize = 64 * 1024 * 1024;

enum class Kind {
    Plain,         // "FWS": actions added
    Compressed,    // "CWS": inflated, actions added
    Lzma,          // "ZWS": handed over unchanged
    ActionScript3, // handed over unchanged: frame actions of version 1/2 would not run
    Unreadable,    // not a movie, or damaged: handed over unchanged
    TooLarge,      // compressed, declaring more than maxMovieSize: not to be played
};

struct Prepared
{
    Kind kind = Kind::Unreadable;
    QByteArray bytes;
};

// True when the first bytes of a movie (at least 8) declare it larger than maxMovieSize once
// inflated. Compressed movies are judged by their header before anything is inflated.
bool declaresTooLarge(const QByteArray &head);

// gotoFrame counts from 0 (19 is the twentieth frame); below 0 adds no jump, only the final Stop.
// A TooLarge movie comes back unchanged, never inflated.
Prepared prepare(const QByteArray &movie, int gotoFrame);

} // namespace swf

} // namespace cercavox9x
