#include "office/word/text/line_codes.h"

#include <algorithm>

#include "core/text.h"
#include "eval/parser_info.h"

namespace tavolin {

namespace {

constexpr std::size_t kEmphasisCodeLength = 3;
constexpr std::size_t kMaxRoleLength = 3;
constexpr std::string_view kDigits = "0123456789";

bool StartsWithEmphasisCode(std::string_view text) {
    return text.size() >= kEmphasisCodeLength && text[0] == kFormLead &&
           std::string_view("BIUW").find(text[1]) != std::string_view::npos && (text[2] == '+' || text[2] == '-');
}

void Apply(std::string_view code, Emphasis& style) {
    const bool on = code[2] == '+';
    switch (code[1]) {
        case 'B': style.Bold = on; break;
        case 'I': style.Italic = on; break;
        case 'U': style.Line = on ? Underline::Single : Underline::None; break;
        default: style.Line = on ? Underline::Double : Underline::None; break;
    }
}

std::size_t SkipAll(std::string_view text, std::size_t from, std::string_view characters) {
    return std::min(text.find_first_not_of(characters, from), text.size());
}

/// The length of the code without effect that the text, which starts with "[", starts with; 0 when it is none.
std::size_t IgnoredCodeLength(std::string_view text) {
    const auto at = [&](std::size_t index) { return index < text.size() ? text[index] : '\0'; };
    std::size_t end = 2;
    switch (at(1)) {
        case '!':
        case 'C':
        case 'D':
        case 'X': return end;
        case 'P': end = SkipAll(text, end + 1, "0123456789,"); return at(2) == '(' && at(end) == ')' ? end + 1 : 0;
        case 'S':
            if (!IsDigit(at(end))) return 0;
            end = SkipAll(text, end, kDigits);
            if (at(end) == 'U') end = SkipAll(text, end + 1, kDigits);
            return at(end) == 'X' ? end + 1 : end;
        case 'T': end = std::min(text.find(kFormLead, end), text.size()); return end <= 2 + kMaxRoleLength ? end : 0;
        default: return 0;
    }
}

void Append(StyledLine& line, std::string_view text, Emphasis style) {
    if (text.empty()) return;
    if (line.empty() || line.back().Style != style) line.push_back({.Style = style});
    line.back().Text += text;
}

/// `style` is what the codes have switched on so far, in earlier pieces too.
void DecodePiece(std::string_view piece, Emphasis& style, StyledLine& line) {
    StyledLine texts;
    Emphasis styleOfLastText = style;
    std::vector<std::string_view> closingCodes;
    while (!piece.empty()) {
        std::size_t length = piece.front() == kFormLead ? IgnoredCodeLength(piece) : 0;
        if (StartsWithEmphasisCode(piece)) {
            length = kEmphasisCodeLength;
            Apply(closingCodes.emplace_back(piece.substr(0, length)), style);
        } else if (length == 0) {
            const bool escaped = piece.starts_with("[[");
            length = escaped ? 2 : std::min(piece.find(kFormLead, 1), piece.size());
            Append(texts, piece.substr(0, escaped ? 1 : length), style);
            styleOfLastText = style;
            closingCodes.clear();
        }
        piece.remove_prefix(length);
    }

    style = styleOfLastText;
    for (const std::string_view code : closingCodes) {
        if (code.ends_with('-')) {
            Apply(code, style);
        } else {
            for (StyledText& text : texts) Apply(code, text.Style);
        }
    }
    for (const StyledText& text : texts) Append(line, text.Text, text.Style);
}

}  // namespace

StyledLine DecodeLine(std::string_view line) {
    if (line.find(kFormLead) == std::string_view::npos) return {{std::string(line), {}}};
    StyledLine decoded;
    Emphasis style;
    const std::vector<std::string_view> pieces = Split(line, '\t');
    for (const std::string_view& piece : pieces) {
        if (&piece != &pieces.front()) Append(decoded, "\t", {});
        DecodePiece(piece, style, decoded);
    }
    return decoded;
}

std::string PlainText(const StyledLine& line) {
    std::string text;
    for (const StyledText& part : line) text += part.Text;
    return text;
}

std::string EscapeLineCodes(std::string_view text) {
    return ReplaceAll(text, "[", "[[");
}

std::string EmphasisCodes(std::string_view line) {
    std::string codes;
    for (; !line.empty(); line.remove_prefix(1)) {
        if (StartsWithEmphasisCode(line)) codes += line.substr(0, kEmphasisCodeLength);
    }
    return codes;
}

}  // namespace tavolin
