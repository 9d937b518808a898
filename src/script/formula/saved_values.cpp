#include "script/formula/saved_values.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "core/decimal_rounding.h"
#include "core/files/read_file.h"
#include "core/files/write_file.h"
#include "core/number_text.h"
#include "core/text.h"
#include "script/formula/formula_failure.h"
#include "script/formula/variable_store.h"

namespace tavolin {
namespace {

constexpr std::string_view kStartMarker = "@SFB";
constexpr std::string_view kEndMarker = "@EFB";
constexpr char kLineEnd = '\r';
constexpr char kNumberLetter = 'N';
constexpr char kTextLetter = 'S';
constexpr char kEscape = '#';
constexpr std::size_t kMaxLoadedText = 79;

/// A number that was never given a value shows blank; written as 0, it would come back as 0 and show so.
bool IsSaved(const VariableNode& variable) {
    if (variable.Formula || variable.Type == VariableType::Number) return variable.Entered;
    return variable.Held;
}

/// Document files list their records by this key, the highest first.
std::uint32_t FileOrder(Symbol code) {
    return (code & 0x7F) | ((code >> 17) & 0x7F80);
}

void WriteRecord(EWriteFile& writer, const VariableNode& variable) {
    writer.WriteString(SymbolBytes(variable.Code));
    if (variable.Type == VariableType::Number) {
        writer.WriteByte(kNumberLetter);
        writer.WriteString(FormatFixed(variable.Number, variable.Decimals));
    } else {
        writer.WriteByte(kTextLetter);
        writer.WriteEscaped(SavedText(variable.Text));
    }
    writer.WriteByte(kLineEnd);
}

void WriteMarker(EWriteFile& writer, std::string_view marker) {
    writer.WriteString(marker);
    writer.WriteByte(kLineEnd);
}

void RequireData(const EReadFile& reader) {
    if (reader.PastEnd()) throw FormulaFailure{reader.HasError() ? Error::Read : Error::DocumentFormat};
}

char NextByte(EReadFile& reader) {
    const auto byte = static_cast<char>(reader.ReadByte());
    RequireData(reader);
    return byte;
}

/// The four bytes of a code or a marker, of which the first has been read.
Symbol ReadCode(EReadFile& reader, char first) {
    const std::array bytes = {first, NextByte(reader), NextByte(reader), NextByte(reader)};
    return ReadSymbol(bytes.data());
}

Symbol ReadCodeAfterLineEnds(EReadFile& reader) {
    char first = NextByte(reader);
    while (IsControl(first)) first = NextByte(reader);
    return ReadCode(reader, first);
}

std::string ReadValue(EReadFile& reader) {
    std::string value;
    for (char byte = NextByte(reader); !IsControl(byte); byte = NextByte(reader)) {
        value += byte == kEscape ? reader.ReadEscapedChar() : byte;
    }
    return value;
}

void ReadRecord(EReadFile& reader, VariableStore& store, VariableNode& variable) {
    const bool isNumber = variable.Type == VariableType::Number;
    if (NextByte(reader) != (isNumber ? kNumberLetter : kTextLetter) || !variable.Valued) {
        throw FormulaFailure{Error::FormulaNotAllowed};
    }
    const std::string value = ReadValue(reader);
    if (!isNumber) return store.Enter(variable, std::string_view(value).substr(0, kMaxLoadedText));
    const std::optional<long double> number = value.empty() ? 0.0L : ParseDecimal(TrimLeft(value));
    if (!number) throw FormulaFailure{Error::FormulaNotAllowed};
    // The year's script may give the variable fewer decimals than the file has; the value must then be the one that
    // is shown and saved, as a typed value is.
    store.Enter(variable, RoundDecimals(*number, variable.Decimals));
}

}  // namespace

std::string SavedText(std::string_view text) {
    std::string saved(text);
    std::ranges::replace_if(saved, IsControl, ' ');
    return saved;
}

void WriteSavedValues(EWriteFile& writer, const VariableStore& store) {
    struct Place {
        std::uint32_t Order;
        VariableId Id;
        auto operator<=>(const Place&) const = default;
    };
    std::vector<Place> places;
    for (VariableId id = 0; id < store.Count(); ++id) {
        if (IsSaved(store[id])) places.push_back({FileOrder(store[id].Code), id});
    }
    std::ranges::sort(places, std::greater());
    std::vector<Symbol> codes(places.size());
    std::ranges::transform(places, codes.begin(), [&store](Place place) { return store[place.Id].Code; });
    WriteSavedValues(writer, store, codes);
}

void WriteSavedValues(EWriteFile& writer, const VariableStore& store, std::span<const Symbol> variables) {
    WriteMarker(writer, kStartMarker);
    for (const Symbol code : variables) {
        if (const VariableNode* variable = store.Find(code); variable && IsSaved(*variable)) {
            WriteRecord(writer, *variable);
        }
    }
    WriteMarker(writer, kEndMarker);
    writer.Flush();
    if (writer.HasError()) throw FormulaFailure{Error::Write};
}

void ReadSavedValues(EReadFile& reader, VariableStore& store) {
    if (ReadCode(reader, NextByte(reader)) != ReadSymbol(kStartMarker.data())) {
        throw FormulaFailure{Error::DocumentFormat};
    }
    constexpr Symbol kEnd = ReadSymbol(kEndMarker.data());
    for (Symbol code = ReadCodeAfterLineEnds(reader); code != kEnd; code = ReadCodeAfterLineEnds(reader)) {
        VariableNode* variable = store.Find(code);
        if (!variable) throw FormulaFailure{Error::UndefinedVariable};
        ReadRecord(reader, store, *variable);
    }
}

}  // namespace tavolin
