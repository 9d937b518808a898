#include "evaluation.h"

#include "config/variables/var_table.h"
#include "core/number_text.h"
#include "mkyear/compile_year.h"

namespace tavolin {

FakeDocument::FakeDocument() {
    SetTable("");
    SetNumber("P23.Ugift", 0);
    for (const std::string person : {"HP.", "ÆF."}) {
        for (const char* name : {"Gade", "By", "SlutKomForNavn", "SlutKomNavn", "SlutKomGade", "SlutKomBy"}) {
            SetText(person + name, name);
        }
    }
    SetText("HP.Navn", "Søren");
    SetText("ÆF.Navn", "Åse");
    for (const std::string i : {"1", "2", "3", "4"}) {
        for (const auto& name : {"Ejendom.HP.Andel" + i, "Ejendom.ÆF.Andel" + i, "V" + i + ".H", "V" + i + ".Æ"}) {
            SetNumber(name, std::nullopt);
        }
    }
}

void FakeDocument::SetNumber(std::string_view name, std::optional<double> number) {
    fVariables[FromUtf8(name)] = {.IsNumber = true, .Number = number};
}

void FakeDocument::SetText(std::string_view name, std::string_view text) {
    fVariables[FromUtf8(name)] = {.IsNumber = false, .Text = FromUtf8(text)};
}

void FakeDocument::Remove(std::string_view name) {
    fVariables.erase(FromUtf8(name));
}

void FakeDocument::SetTable(const std::string& keys) {
    fTable = std::make_unique<TVarList>(
        std::make_shared<VarTable>(CompileYear("script Tavolin\n" + keys).VariableTable), nullptr);
}

VariableText FakeDocument::Read(std::string_view name, int decimals) const {
    const auto found = fVariables.find(name);
    if (found == fVariables.end()) return {.Result = Error::UndefinedVariable};
    const Variable& variable = found->second;
    return {.Text = variable.Number ? FormatDecimal(*variable.Number, decimals) : variable.Text,
            .IsNumber = variable.IsNumber};
}

Error FakeDocument::WriteVariable(std::string_view name, std::string_view text) {
    SetText(ToUtf8(name), ToUtf8(text));
    return Error::None;
}

std::optional<Texts> FakeDocument::TextList(std::string_view name) const {
    const auto found = Lists.find(name);
    return found == Lists.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> FakeRange::CountryValue(std::string_view name, int) {
    const auto found = CountryAmounts.find(name);
    return found == CountryAmounts.end() ? std::nullopt : std::optional(found->second);
}

TParserInfo& Evaluation::Context() {
    if (!fContext) {
        fContext =
            std::make_unique<TParserInfo>(fRange, fDocument.Options, fLetterNumber, kWordLead, fPageNumber, "Form");
    }
    return *fContext;
}

void Evaluation::StartNotes(std::string_view records) {
    fNotes = std::make_unique<RunningNoteServer>(FromUtf8(records));
    for (FakeDocument& period : fRange.Periods) period.Notes = fNotes.get();
    fDocument.Options.NoteTarget = NoteAudience::Client;
}

std::string Evaluation::Show(std::string_view operand) try {
    const std::string code = FromUtf8(operand);
    std::string_view rest = code;
    const std::string text = TValuex(Context()).GetVar(rest).Text;
    return ToUtf8(rest.empty() ? text : text + '|' + std::string(rest));
} catch (const ETavoExcpt& error) {
    return Describe(error);
}

Texts Evaluation::Expand(std::string_view code, LineLayout layout) {
    TValuex value(Context(), layout);
    return Expand(value, code);
}

Texts Evaluation::Expand(TValuex& value, std::string_view code) try {
    const std::string text = FromUtf8(code);
    std::string_view rest = text;
    value.ProcessJCode(rest);
    return TextsOf(value.Lines());
} catch (const ETavoExcpt& error) {
    return {Describe(error)};
}

std::string Evaluation::Describe(const ETavoExcpt& error) {
    return std::to_string(static_cast<int>(error.Index())) + ' ' + error.ExtraText() + ": " + ToUtf8(error.Message());
}

Texts TextsOf(const TParserStrList& lines) {
    Texts texts;
    for (const OutputLine& line : lines) texts.push_back(ToUtf8(line.Text));
    return texts;
}

}  // namespace tavolin
