#pragma once

#include <cstdint>

namespace tavolin {

/// One byte of a compiled script where a token is expected. Letters and digits are tokens too:
/// they name the kind of a section, an option, a list or a command.
using Token = std::uint8_t;

namespace token {

inline constexpr Token kHeader = 0xE0;
inline constexpr Token kScriptEnd = 0xE1;
inline constexpr Token kSection = 0xE2;
inline constexpr Token kSectionEnd = 0xE3;
inline constexpr Token kAssignment = 0xE4;
inline constexpr Token kVariable = 0xE5;
inline constexpr Token kObject = 0xE6;
inline constexpr Token kDefinitionEnd = 0xE7;
inline constexpr Token kReference = 0xE8;
inline constexpr Token kReferenceEnd = 0xE9;
inline constexpr Token kList = 0xEA;
inline constexpr Token kListEnd = 0xEB;
inline constexpr Token kOption = 0xEC;
inline constexpr Token kOptionEnd = 0xED;
inline constexpr Token kStatement = 0xEE;
inline constexpr Token kStatementEnd = 0xEF;
inline constexpr Token kFormula = 0xF0;
inline constexpr Token kNumericText = 0xF1;
inline constexpr Token kQuotedText = 0xF2;
inline constexpr Token kPlainText = 0xF3;
inline constexpr Token kIdent = 0xF4;
inline constexpr Token kTextEnd = 0xF5;
inline constexpr Token kNumber = 0xFA;
inline constexpr Token kByte = 0xFB;

constexpr bool StartsText(Token value) {
    return value >= kFormula && value <= kPlainText;
}

}  // namespace token

/// The kinds of object: each names a section, and opens a definition of or a reference to one of its objects.
namespace object_kind {

inline constexpr Token kInitProc = '0';
inline constexpr Token kExitProc = '1';
inline constexpr Token kProcedure = '2';
inline constexpr Token kTextList = '3';
inline constexpr Token kMenuList = '4';
inline constexpr Token kNameList = '5';
inline constexpr Token kMenuItem = '6';
inline constexpr Token kMenu = '7';
inline constexpr Token kButton = '8';
inline constexpr Token kDialogBox = '9';
inline constexpr Token kField = 'A';
inline constexpr Token kForm = 'B';

}  // namespace object_kind

/// The letters that follow `token::kOption` or `token::kList`.
namespace option {

inline constexpr Token kEvent = 'C';
inline constexpr Token kSelect = 'D';
inline constexpr Token kCaption = 'E';
inline constexpr Token kColours = 'F';
inline constexpr Token kFrame = 'G';
inline constexpr Token kFormat = 'H';
inline constexpr Token kLegalValues = 'J';
inline constexpr Token kChoices = 'K';
inline constexpr Token kHotKey = 'L';
inline constexpr Token kMargins = 'M';
inline constexpr Token kLines = 'N';
inline constexpr Token kCommands = 'O';

}  // namespace option

}  // namespace tavolin
