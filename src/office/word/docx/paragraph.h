#pragma once

#include <span>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace tavolin {

class StyleSheet;

enum class Underline { None, Single, Double };

/// What a text gets on top of its paragraph's format.
struct Emphasis {
    bool Bold = false;
    bool Italic = false;
    Underline Line = Underline::None;

    bool operator==(const Emphasis&) const = default;
};

enum class ParagraphAlignment { Left, Center, Right };

struct TabStop {
    double Position = 0;  ///< Points from the left edge of the cell's or the page's text.
    bool RightAligned = false;
};

/// A handle to a paragraph of a `WordDocument`. Texts are Windows-1252; "\t" is a tab and "\v" a line break.
class DocxParagraph {
public:
    explicit DocxParagraph(pugi::xml_node node) : fNode(node) {}

    /// The text as the reader sees it, however Word has split it: without field codes and tracked deletions.
    std::string Text() const;
    /// Adds text in the character format of the paragraph mark.
    void AppendText(std::string_view text, Emphasis emphasis = {});

    /// `id` comes from `StyleSheet::FindParagraphStyle`.
    void SetStyle(std::string_view id);
    void SetAlignment(ParagraphAlignment alignment);
    /// Gives a line a place to break between the thousands of the figures in the text, should the paragraph be too
    /// narrow for them: after each thousands point, and in a figure too long for its format to have written them,
    /// before each group of three digits counted from its end. A break opportunity of no width, which a reader sees
    /// nothing of.
    void AllowBreaksBetweenThousands();
    /// Replaces all tab stops, those of the paragraph's style too; so set the style first.
    void SetTabStops(std::span<const TabStop> stops, const StyleSheet& styles);

private:
    pugi::xml_node fNode;
};

}  // namespace tavolin
