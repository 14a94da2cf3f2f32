#pragma once

#include <QByteArray>

namespace cercavox9x {

// The bytes of a movie as the player is given them: compressed movies inflated here, never by
// the player. Ruffle's JavaScript interface cannot jump to a frame or switch looping off, so
// ActionScript 1/2 movies get both as frame actions: "GotoFrame n; Stop" at the end of the first
// frame and a Stop in the last one.
namespace swf {

// The largest movie played, in bytes: as stored, and inflated, both as a compressed movie declares
// it and as its stream gives it.
constexpr qint64 maxMovieSize = 64 * 1024 * 1024;

// Where these say unchanged, a compressed movie comes back inflated instead, as far as its stream
// goes (all but a TooLarge one).
enum class Kind {
    Plain,         // "FWS": actions added
    Compressed,    // "CWS" (zlib): inflated, actions added
    Lzma,          // "ZWS": inflated, actions added
    ActionScript3, // handed over unchanged: frame actions of version 1/2 would not run
    Unreadable,    // not a movie, or damaged: handed over unchanged
    TooLarge,      // compressed, declaring more than maxMovieSize or giving more: not to be played
};

struct Prepared
{
    Kind kind = Kind::Unreadable;
    QByteArray bytes;
};

// gotoFrame counts from 0 (19 is the twentieth frame); below 0 adds no jump, only the final Stop.
// A compressed movie keeps what its header declares of its stream: a stream that gives more is
// cut there, unless it gives more than maxMovieSize, which is TooLarge. A TooLarge movie comes
// back unchanged, and one that only declares too much is never inflated.
Prepared prepare(const QByteArray &movie, int gotoFrame);

} // namespace swf

} // namespace cercavox9x
