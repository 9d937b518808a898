#pragma once

#include "core/drawing/printer.h"

namespace tavolin {

/// The limits of two opposite margins on one side of a sheet, in tenths of a millimetre. The margins dialog keeps the
/// margins within them, and a printout within margins is made only when they are kept.
struct MarginLimits {
    /// The strip that the printer cannot print on, taken as equal on both sides.
    int Smallest;
    /// The printable extent less the least that must be left to print on.
    int LargestPair;

    static MarginLimits Across(const PageGeometry& page);
    static MarginLimits Down(const PageGeometry& page);

    /// Whether two opposite margins, in tenths, leave the least room to print on between them.
    bool LeaveRoom(int one, int other) const { return one + other <= LargestPair; }
};

/// Millimetres in the whole tenths that the limits count in. One beyond any paper is held low enough for two to add up.
int MarginTenths(double millimetres);
double MarginMillimetres(int tenths);

}  // namespace tavolin
