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

std::string FieldFormat::DisplayText(std::string_view text) const {
    if (Kind != FieldKind::Number) return std::string(text);
    if (BlankZero && (text == "0" || text == "0,0" || text == "0,00")) return {};
    const bool zeroOrEmpty = text.find_first_not_of("0, ") == std::string_view::npos;
    if (!Negate || zeroOrEmpty) return std::string(text);
    return text.front() == '-' ? std::string("+").append(text.substr(1)) : std::string("-").append(text);
}

}  // namespace tavolin
