#include "office/word/text/value_codes.h"

#include "core/text.h"
#include "eval/parser_info.h"
#include "office/word/printout_status.h"

namespace tavolin {

namespace {

bool IsAscii(char character) {
    return static_cast<unsigned char>(character) < 0x80;
}

}  // namespace

char TakeCodeLetter(std::string_view& text) {
    if (text.empty()) return '\0';
    const char letter = text.front();
    text.remove_prefix(1);
    return IsAscii(letter) ? UpperChar(letter) : letter;
}

void CheckEndOfReference(std::string_view rest, const PrintoutStatus& status) {
    if (rest.empty() || rest.front() == kWordLead || IsControl(rest.front()) || !IsAscii(rest.front())) return;
    status.RaiseTemplateError("Ulovlig karakter efter variabelreference");
}

}  // namespace tavolin
