#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "config/print_options.h"
#include "config/variables/var_list.h"
#include "core/encoding.h"
#include "eval/parser_info.h"
#include "eval/value.h"
#include "support/note_server.h"

// The fixtures take and give UTF-8, so that the tests can be written in plain Danish.

namespace tavolin {

using Texts = std::vector<std::string>;

/// A document of a married couple at one address, who own nothing.
class FakeDocument : public DocumentSource {
public:
    FakeDocument();

    void SetNumber(std::string_view name, std::optional<double> number);
    void SetText(std::string_view name, std::string_view text);
    void Remove(std::string_view name);
    /// `keys` are the "key" statements of a year's source.
    void SetTable(const std::string& keys);
    VariableText Read(std::string_view name, int decimals) const;

    std::string DocumentName() const override { return Name; }
    std::string ProgramVersion() const override { return "24.1"; }
    const TPrintOptions& GetPrintOptions() const override { return Options; }
    VariableText ReadVariable(std::string_view name, int decimals) override { return Read(name, decimals); }
    Error WriteVariable(std::string_view name, std::string_view text) override;
    const TVarList& VariableTable() const override { return *fTable; }
    const VarInfo* GetVarAttributes(std::string_view name) const override { return fTable->FindByName(name); }
    std::optional<Texts> TextList(std::string_view name) const override;
    TNoteHandler* RunningNotes() override { return Notes; }

    std::string Name;
    TPrintOptions Options;
    std::map<std::string, Texts, std::less<>> Lists;
    TNoteHandler* Notes = nullptr;

private:
    struct Variable {
        bool IsNumber;
        std::optional<double> Number;
        std::string Text;
    };

    std::map<std::string, Variable, std::less<>> fVariables;
    std::unique_ptr<TVarList> fTable;
};

/// The first period doubles as the main document, and holds the values over the whole range.
struct FakeRange : DocumentRange {
    mutable FakeDocument Periods[2];
    std::map<std::string, std::string, std::less<>> CountryAmounts;

    int Count() const override { return std::size(Periods); }
    FakeDocument& Source(int index) const override { return Periods[std::max(index, 0)]; }
    VariableText GetValue(std::string_view name, int decimals, int index) override {
        return Source(index).Read(name, decimals);
    }
    std::optional<std::string> CountryValue(std::string_view name, int decimals) override;
};

/// Evaluates codes as a Word template writes them, with the lead character "#".
class Evaluation : public testing::Test {
protected:
    /// Made when it is first asked for, so that a test can prepare the documents.
    TParserInfo& Context();
    /// Starts the real note server on these records, and has the printout ask for the client's notes.
    void StartNotes(std::string_view records);

    /// The text of an operand, and what it leaves unread after a "|"; or the error that it raises.
    std::string Show(std::string_view operand);
    /// The lines of a J code, or the error that it raises.
    Texts Expand(std::string_view code, LineLayout layout = {.Tabs = true});
    static Texts Expand(TValuex& value, std::string_view code);
    static std::string Describe(const ETavoExcpt& error);

    FakeRange fRange;
    FakeDocument& fDocument = fRange.Periods[0];
    int fLetterNumber = kMainPersonLetter;
    int fPageNumber = 7;

private:
    std::unique_ptr<RunningNoteServer> fNotes;
    std::unique_ptr<TParserInfo> fContext;
};

Texts TextsOf(const TParserStrList& lines);

}  // namespace tavolin
