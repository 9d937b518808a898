#include "forms/fields/fragment.h"

#include "core/text.h"

namespace tavolin {
namespace {

constexpr char kEnDash = '\x96';

bool ConsistsOf(std::string_view text, char character) {
    return !text.empty() && text.find_first_not_of(character) == std::string_view::npos;
}

}  // namespace

Fragment::Fragment(std::string_view text, const TColumnRecord& column)
    : Text(Trim(text)), Column(column.Start - 1), Width(column.Width + 1), UnderlineLength(column.WidestText) {
    Format.Kind = column.RightAligned ? FieldKind::Number : FieldKind::Text;
    Format.Decimals = 2;
    Format.NoteMode = FieldNoteMode::NoNotes;
    Format.Bold = RemoveSubstring(Text, "[B+");
    Format.Italic = RemoveSubstring(Text, "[I+");
    if (RemoveSubstring(Text, "[W+")) Underline = Rule::Double;
    if (RemoveSubstring(Text, "[U+")) Underline = Rule::Single;

    if (ConsistsOf(Text, kEnDash)) DrawnAs = Rule::Single;
    if (ConsistsOf(Text, '=')) DrawnAs = Rule::Double;
    if (DrawnAs == Rule::None) return;
    const auto length = static_cast<int>(Text.size());
    if (column.RightAligned) Column += Width - length;
    Width = length;
}

}  // namespace tavolin
