#include "office/word/docx/text_stretch.h"

#include <stdexcept>

#include "core/encoding.h"
#include "office/word/docx/markup.h"
#include "office/word/docx/runs.h"

namespace tavolin {

namespace {

constexpr char kParagraphEnd = '\r';

/// The number of bytes that the first `count` characters take in UTF-8.
std::size_t ByteLength(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0; --count) TakeUtf8Character(rest);
    return text.size() - rest.size();
}

/// A value is neither a tracked insertion, nor a placeholder, nor bound to data from which Word would restore the code.
void MakeOrdinaryText(pugi::xml_node run) {
    while (Is(run.parent(), "w:ins") || Is(run.parent(), "w:moveTo")) Dissolve(run.parent());
    pugi::xml_node control = Enclosing(run, "w:sdt").child("w:sdtPr");
    control.remove_child("w:dataBinding");
    control.remove_child("w:showingPlcHdr");
}

}  // namespace

TextStretch::TextStretch(std::span<const pugi::xml_node> paragraphs) {
    const auto add = [this](pugi::xml_node node, std::string_view text) {
        fPieces.push_back({node, fText.size(), fText.size() + text.size()});
        fText += text;
    };
    for (const pugi::xml_node paragraph : paragraphs) {
        for (const pugi::xml_node node : TextNodes(paragraph)) add(node, FromUtf8(NodeText(node)));
        add(paragraph, {&kParagraphEnd, 1});
    }
}

std::vector<DocxParagraph> TextStretch::Replace(std::size_t begin, std::size_t end,
                                                std::span<const std::string> lines) {
    if (begin >= end || end >= fText.size() || fText[end - 1] == kParagraphEnd || begin < fPieces[fNext].Begin)
        throw std::out_of_range("TextStretch::Replace");

    while (fPieces[fNext].End <= begin) ++fNext;
    if (fPieces[fNext].Begin < begin) SplitOffHead(fPieces[fNext], begin);
    for (; fPieces[fNext].End < end; ++fNext) {
        if (Is(fPieces[fNext].Node, "w:p"))
            JoinWithNextParagraph(fNext);
        else
            RemoveFromRun(fPieces[fNext].Node);
    }
    const pugi::xml_node last = fPieces[fNext].End > end ? SplitOffHead(fPieces[fNext], end) : fPieces[fNext++].Node;
    MakeOrdinaryText(last.parent());

    std::vector<DocxParagraph> paragraphs;
    for (const std::string& line : lines) {
        WriteText(last.parent(), last, ToUtf8(line));
        paragraphs.emplace_back(&line == &lines.back() ? Enclosing(last, "w:p") : SplitParagraphBefore(last));
    }
    RemoveFromRun(last);
    return paragraphs;
}

/// The piece keeps the tail, so that what lies to the right of a replacement is still found.
pugi::xml_node TextStretch::SplitOffHead(Piece& piece, std::size_t position) {
    const std::string text(NodeText(piece.Node));
    const std::size_t length = ByteLength(text, position - piece.Begin);
    const pugi::xml_node head = piece.Node.parent().insert_child_before("w:t", piece.Node);
    SetNodeText(head, text.substr(0, length));
    SetNodeText(piece.Node, text.substr(length));
    piece.Begin = position;
    return head;
}

void TextStretch::JoinWithNextParagraph(std::size_t index) {
    pugi::xml_node paragraph = fPieces[index].Node;
    if (SectionBreak(paragraph)) return;
    do ++index;
    while (!Is(fPieces[index].Node, "w:p"));

    pugi::xml_node next = fPieces[index].Node;
    const pugi::xml_node properties = Properties(next);
    paragraph.remove_child("w:pPr");
    while (paragraph.last_child()) next.insert_move_after(paragraph.last_child(), properties);
    Remove(paragraph);
}

}  // namespace tavolin
