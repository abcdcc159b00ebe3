#pragma once
// Deal numbers: pair N of a deal library is deal N, counted from 1 in the order of the file. The
// settings keep the number of the deal in play (0 when it is not known, as for a game saved before
// numbers were kept), so a player can name a deal, replay it, and see it on the table.
#include <string>

class DealNumbers {
public:
    // The number of pairs in the library of a draw mode; 0 when it cannot be read.
    static int LibrarySize(bool isOneCard);

    // Whether `number` names a deal of the current draw mode's library.
    static bool InRange(int number);

    // Makes deal `number` of the current draw mode's library the stored deal, number included.
    // A number out of range or a pair that does not read is logged and changes nothing; false then.
    static bool Choose(int number);

    // The number of the deal in play for the current draw mode, or 0 when it is unknown (a deal
    // kept from another draw mode's library counts as unknown).
    static int Current();

    // The table's label: "Deal 17 · Draw 3", or "Draw 3" alone when the number is unknown.
    static std::string Label();

    // A deal asked for on the command line, dealt first instead of a random one or a saved game.
    static void SetStartDeal(int number);
    // The start deal, once: later calls answer 0.
    static int TakeStartDeal();

    // A fresh game of deal `number` of the current draw mode: counters at zero, the saved game
    // dropped. False (nothing changes) when the number is out of range.
    static bool PlayDeal(int number);
    // A fresh game of the deal in play, from its start, with the counters at zero.
    static void ReplayDeal();
};
