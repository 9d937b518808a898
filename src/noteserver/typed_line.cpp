#include "noteserver/typed_line.h"

#include <algorithm>

#include "core/date_input.h"
#include "core/text.h"

namespace tavolin {

TypedLine TypedLine::Of(const AmountLine& line) {
    return {{line.Text, FormatAmount(line.Value), line.Period.Start.Format(), line.Period.End.Format(), line.Country}};
}

std::string TypedLine::Tidied(Column column, std::string_view text) {
    std::string tidy(Trim(text));
    // A pasted TAB or line break would split the printed row.
    std::ranges::replace_if(tidy, IsControl, ' ');
    if (column == From || column == To) {
        // A date is read as an entry field reads one; what is no date is left for `Read` to refuse.
        std::string date = tidy;
        return NormalizeDateText(date) == 0 ? date : tidy;
    }
    const std::optional<Amount> amount = column == Value ? ReadTypedNoteAmount(tidy).Value : std::nullopt;
    return amount ? FormatAmount(*amount) : tidy;
}

bool TypedLine::IsBlank() const {
    return Cells[Text].empty() && Cells[Value].empty() && Cells[From].empty() && Cells[To].empty();
}

std::variant<AmountLine, TypedLine::Fault> TypedLine::Read() const {
    if (std::string fault = CodeCharacterFault(Cells[Text], "[#"); !fault.empty()) return Fault{Text, fault};

    const auto [value, refusal] = ReadTypedNoteAmount(Cells[Value]);
    if (!value) return Fault{Value, refusal};

    const std::optional<TDateValue> from = ParseLineDate(Cells[From]);
    const std::optional<TDateValue> to = ParseLineDate(Cells[To]);
    if (!from || !to) return Fault{from ? To : From, "Ugyldig dato. Skriv den som dd.mm.åååå."_dk};
    // A line that ends but never starts would count in full in every year.
    if (to->IsValid() && !from->IsValid()) return Fault{From, "Skriv også en fra-dato, når linjen har en til-dato."_dk};
    if (to->IsValid() && *to < *from) return Fault{To, "Til-datoen ligger før fra-datoen."_dk};

    AmountLine line{Cells[Text], *value, {*from, *to}};
    if (!Cells[Country].empty()) line.Country = Cells[Country];
    return line;
}

std::string CodeCharacterFault(std::string_view text, std::string_view codeCharacters) {
    const std::size_t found = text.find_first_of(codeCharacters);
    if (found == std::string_view::npos) return {};
    return "Teksten må ikke indeholde \""_dk + text.substr(found, 1) + "\", som udskrifterne læser som en kode."_dk;
}

}  // namespace tavolin
