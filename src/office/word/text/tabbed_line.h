#pragma once

#include <vector>

#include "eval/output_lines.h"
#include "office/word/text/line_codes.h"

namespace tavolin {

/// A line of the evaluator as a paragraph is to show it.
struct TabbedLine {
    StyledLine Text;
    std::vector<TabStop> Stops;
};

/// Turns the evaluator's character positions into points.
struct TabScale {
    double PointsPerCharacter = 0;
    double Offset = 0;

    TabStop StopAt(int position, bool rightAligned) const {
        return {Offset + position * PointsPerCharacter, rightAligned};
    }
};

bool HasColumns(const OutputLine& line);

/// A stop for each of the line's columns.
TabbedLine TabsFromColumns(const OutputLine& line, TabScale scale);

/// Each run of two or more blanks, and any at the start, becomes a tab. It stops where the text after it began, or
/// where that ended when it is a number.
TabbedLine TabsFromSpaces(const OutputLine& line, TabScale scale);

}  // namespace tavolin
