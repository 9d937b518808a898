#include "script/objects/field_format.h"

namespace tavolin {

bool FieldFormat::Apply(char character) {
    switch (character) {
        case '*':
            Kind = FieldKind::Number;
            BlankZero = true;
            break;
        case 'N': Kind = FieldKind::Number; break;
        case 'T': Kind = FieldKind::Text; break;
        case 'D': Kind = FieldKind::Date; break;
        case 'Y': Kind = FieldKind::Other; break;
        case '-': Negate = true; break;
        case 'A': NoteMode = FieldNoteMode::NoteField; break;
        case 'B': NoteMode = FieldNoteMode::NoNotes; break;
        case 'F': Bold = true; break;
        case 'Q': Italic = true; break;
        case 'U': Underline = true; break;
        default:
            if (character >= '0' && character <= '3') {
                Decimals = character - '0';
            } else if (character >= 'H' && character <= 'K') {
                ListColumn = character - 'H' + 1;
            } else {
                return false;
            }
    }
    return true;
}

namespace {

/// A zero as values are written, with any number of decimals: "0", "0,0", "0,000".
bool IsZeroText(std::string_view text) {
    if (!text.starts_with('0')) return false;
    text.remove_prefix(1);
    return text.empty() || (text.size() > 1 && text.front() == ',' && text.find_first_not_of('0', 1) == text.npos);
}

}  // namespace

std::string FieldFormat::DisplayText(std::string_view text) const {
    if (Kind != FieldKind::Number) return std::string(text);
    if (BlankZero && IsZeroText(text)) return {};
    const bool zeroOrEmpty = text.find_first_not_of("0, ") == std::string_view::npos;
    if (!Negate || zeroOrEmpty) return std::string(text);
    return text.front() == '-' ? std::string("+").append(text.substr(1)) : std::string("-").append(text);
}

}  // namespace tavolin
