#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/symbol_code.h"

// A block of saved values is "@SFB\r", a record for each variable, and "@EFB\r". A record is the four bytes of the
// variable's code, then 'N' and a number with a decimal point or 'S' and an escaped text, then '\r'.
// Every value is saved that is not a formula's own result, nor a number that was never given one. A number is read
// back at its variable's decimals. Failures throw `FormulaFailure`.

namespace tavolin {

class EReadFile;
class EWriteFile;
class VariableStore;

/// A text as its record holds it. A control character would end the record and have the rest read as the next, so
/// each is saved as a blank.
std::string SavedText(std::string_view text);

/// Both flush the writer, so that a failure of the last write is not missed.
void WriteSavedValues(EWriteFile& writer, const VariableStore& store);
void WriteSavedValues(EWriteFile& writer, const VariableStore& store, std::span<const Symbol> variables);

/// Enters the values of a block, and stops right after the four bytes of its end marker.
/// After a failure the records before it stay entered.
void ReadSavedValues(EReadFile& reader, VariableStore& store);

}  // namespace tavolin
