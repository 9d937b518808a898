#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/variables/var_key.h"
#include "eval/letter_info.h"
#include "notes/column_info.h"
#include "notes/note_server_api.h"

namespace tavolin {

class TParserInfo;

/// What a J code expands to.
enum class JKind {
    JoinedValues,     ///< X
    ValueLines,       ///< W
    NoteTexts,        ///< Y
    LetterNotes,      ///< V
    NoteTables,       ///< Z
    Subtotals,        ///< R
    LetterRecipient,  ///< No kind letter.
};

/// The option letters N, O, S, T, E, L, C and H, as the bits that the note server gets.
using JFlags = std::uint16_t;
inline constexpr JFlags kJNoTotals = note_api::kSeparateTotals;  ///< T
inline constexpr JFlags kJOwnLines = 0x10;                       ///< E
inline constexpr JFlags kJTotalsOnly = note_api::kTotalsOnly;    ///< L
inline constexpr JFlags kJShortGrandTotal = 0x40;                ///< C
inline constexpr JFlags kJNoHeadings = note_api::kNoHeadings;    ///< H

using ColumnPairs = std::array<ColumnPair, 25>;

/// Variables given by name, with the label of their total. A leading "-" on a name asks for the negated value.
struct NameGroup {
    std::vector<std::string> Names;
    std::string Total;
};

/// A J code: option letters, and then parameters "name=value", each after a ";".
struct JCode {
    JKind Kind = JKind::LetterRecipient;
    Recipient RecipientOption = Recipient::None;
    JFlags Flags = 0;
    ColumnPairs Pairs;
    /// Selects the variables when the code names none.
    VarKey Key;
    /// The names and the total outside parentheses.
    NameGroup Outer;
    /// Those inside each pair of parentheses, which only a subtotal list has.
    std::vector<NameGroup> Groups;
    std::string Head;
    /// Stands in for a missing note text.
    std::string Default;

    bool HasNames() const { return !Outer.Names.empty() || !Groups.empty(); }
};

/// Takes the text up to the first lead character outside single quotes, and raises unless it is a J code.
JCode ReadJCode(std::string_view& text, const TParserInfo& context);

}  // namespace tavolin
