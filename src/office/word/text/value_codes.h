#pragma once

#include <string_view>

// What table cells and running text have in common when they read codes.

namespace tavolin {

class PrintoutStatus;

inline constexpr std::string_view kUnknownCode = "Ukendt formatkode";

/// Takes the letter after a lead character; only a to z are put in capitals. 0 at the end of the text.
char TakeCodeLetter(std::string_view& text);

/// Raises unless `rest`, which follows a variable reference, is empty or begins with a code, a control character or
/// a character beyond ASCII.
void CheckEndOfReference(std::string_view rest, const PrintoutStatus& status);

}  // namespace tavolin
