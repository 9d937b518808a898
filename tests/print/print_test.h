#pragma once

#include <gmock/gmock.h>

#include "print/print_commands.h"
#include "support/file_printer.h"
#include "support/recorded_messages.h"
#include "support/windowed_host.h"

namespace tavolin {

/// A document with real windows, in a year with printouts of every kind. Each sheet has "side N" at its foot.
class PrintTest : public testing::Test {
protected:
    PrintTest();

    /// Sets an attribute of a page of a printout's layout.
    void SetLayout(std::string_view printout, std::string_view name, std::string_view value, int page = 1);
    void SetPrintoutValue(std::string_view printout, std::string_view name, std::string_view value);
    void Set(std::string_view variable, std::string_view value);
    TPrintOptions& Options() { return fDocument->Options().Print; }
    TTavoForm& MainForm() const;

    /// Goes through the print list, and ticks the rows of these names, with their notes where that can be done.
    /// A `boxName` limits it to that kind of box.
    void PrintFromList(const std::vector<std::string>& names, const QString& boxName = {});
    /// As the script asks for it.
    void PrintItem(std::string_view name) { fCommands.PrintItem(*fDocument, SymbolCode(name), nullptr); }
    /// The printed pages, with each run of white space as one blank; none when there is no file.
    std::vector<std::string> Pages() const;

    RecordedMessages fMessages;
    WindowedHost fHost;
    FilePrinter fPrinter;
    /// What the Word printout does when it is run.
    std::function<Error(const WordJob&, const std::vector<WordRequest>&)> fWord;
    PrintCommands fCommands;
    std::unique_ptr<TTavoDoc> fDocument;
};

/// Matches a page that holds all the texts.
template <typename... Texts>
auto PageWith(Texts... texts) {
    return testing::AllOf(testing::HasSubstr(texts)...);
}

inline auto Without(const std::string& text) {
    return testing::Not(testing::HasSubstr(text));
}

}  // namespace tavolin
