#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "config/print_options.h"
#include "core/date_value.h"

namespace tavolin {

class WordDocument;

/// What a letter-head says of the client, the office and the printout.
struct LetterHeadTexts {
    std::string Client;
    std::string Identity;  ///< The CPR numbers, a couple's on two lines.
    std::string Date;
    OfficeAddress Sender;  ///< Empty when no office is chosen.
    std::string Preparer;
    std::string ReportName;
};

enum class Household { Single, Couple };

/// The text of a variable of the printout's first document; empty when it has none of that name.
using VariableReader = std::function<std::string(std::string_view name)>;

LetterHeadTexts MakeLetterHeadTexts(const VariableReader& read, Household household, const TPrintOptions& options,
                                    std::string_view reportName, TDateValue today);

/// Lets the main text's SET fields with the known names set their texts. Their results follow with `UpdateFields`.
void RewriteSetFields(WordDocument& document, const LetterHeadTexts& texts);

/// Writes the twenty custom properties whose names begin with HVL.
void WriteLetterHeadProperties(WordDocument& document, const LetterHeadTexts& texts);

}  // namespace tavolin
