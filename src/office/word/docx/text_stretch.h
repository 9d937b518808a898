#pragma once

#include <span>
#include <string>
#include <vector>

#include "office/word/docx/paragraph.h"

namespace tavolin {

/// Consecutive paragraphs of the main text, read as one text in which ranges can be replaced, wherever Word has
/// put the borders of runs, proofing marks and tracked changes.
class TextStretch {
public:
    explicit TextStretch(std::span<const pugi::xml_node> paragraphs);

    /// The text as it was read, each paragraph ended by "\r". Replacing does not change it, so positions stay good.
    /// A character that Windows-1252 lacks reads as "?" but stays in the document.
    const std::string& Text() const { return fText; }

    /// Replaces [begin, end) by `lines`, at least one, in the format of the range's last character, which must not
    /// be a paragraph's end. Each further line starts a paragraph. Ranges are replaced from left to right.
    /// Gives the paragraph of each line, good until the next replacement.
    std::vector<DocxParagraph> Replace(std::size_t begin, std::size_t end, std::span<const std::string> lines);

private:
    /// A text node, or a paragraph standing for its end.
    struct Piece {
        pugi::xml_node Node;
        std::size_t Begin = 0;
        std::size_t End = 0;
    };

    static pugi::xml_node SplitOffHead(Piece& piece, std::size_t position);
    void JoinWithNextParagraph(std::size_t index);

    std::string fText;
    std::vector<Piece> fPieces;
    std::size_t fNext = 0;  ///< The pieces before this one are done with.
};

}  // namespace tavolin
