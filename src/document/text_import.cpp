#include "document/text_import.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/clock.h"
#include "core/files/file_failure.h"
#include "core/files/file_replacement.h"
#include "core/files/paths.h"
#include "core/messages.h"
#include "core/text.h"
#include "document/document.h"
#include "script/document/document_api.h"

namespace tavolin {
namespace {

/// With its line end. A longer line is taken in pieces, each as a line of its own.
constexpr std::size_t kMaxLineLength = 254;
constexpr std::size_t kMaxNameLength = 63;
constexpr std::size_t kMaxValueLength = 179;
constexpr std::string_view kIllegalName = "Illegalt variabelnavn!";

struct Assignment {
    /// Empty when the line is well formed.
    std::string_view Fault;
    std::string_view Name;
    std::string_view Value;
};

struct Tally {
    int Lines = 0;
    int Updated = 0;
    int Errors = 0;
    std::string FaultLines;
};

std::string_view TakeFront(std::string_view& text, std::size_t length) {
    const std::string_view front = text.substr(0, length);
    text.remove_prefix(front.size());
    return front;
}

std::string_view TakeLine(std::string_view& text) {
    const std::size_t end = text.substr(0, kMaxLineLength).find('\n');
    if (end == std::string_view::npos) return TakeFront(text, kMaxLineLength);
    return TakeFront(text, end + 1).substr(0, end);
}

std::string_view TakeWord(std::string_view& text) {
    const auto endsWord = [](char c) { return IsControl(c) || c == ' ' || c == ';' || c == '=' || c == '['; };
    return TakeFront(text, std::ranges::find_if(text, endsWord) - text.begin());
}

Assignment ParseAssignment(std::string_view rest) {
    const std::string_view name = TakeWord(rest);
    if (name.empty()) return {"Variabelnavn mangler!"};
    rest = TrimLeft(rest);
    if (!rest.starts_with('=')) return {"Lighedstegn mangler!"};
    rest = TrimLeft(rest.substr(1));

    std::string_view value;
    if (rest.starts_with('"')) {
        const std::size_t closingQuote = rest.find('"', 1);
        if (closingQuote == std::string_view::npos) return {"Afsluttende anførselstegn mangler!"_dk};
        value = TakeFront(rest, closingQuote + 1).substr(1, closingQuote - 1);
    } else {
        value = TakeWord(rest);
    }
    if (value.empty()) return {"Værdien mangler!"_dk};
    rest = TrimLeft(rest);
    if (!rest.empty() && !rest.starts_with(';')) return {"Kun kommentarer efter værdien!"_dk};
    if (name.size() > kMaxNameLength) return {kIllegalName};
    if (value.size() > kMaxValueLength) return {"Værdien er for lang!"_dk};
    return {{}, name, value};
}

std::string_view FaultText(Error index) {
    switch (index) {
        case Error::None: return {};
        case Error::InvalidName: return kIllegalName;
        case Error::BadExpression: return "Numerisk værdi påkrævet!"_dk;
        case Error::UndefinedVariable: return "Ukendt variabelnavn!";
        default: return "Udefineret fejl";
    }
}

Tally ImportLines(TTavoDoc& document, std::string_view text) {
    Tally tally;
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        ++tally.Lines;
        const std::string_view content = TrimLeft(line);
        if (content.empty() || content.starts_with(';') || content.starts_with('[')) continue;

        auto [fault, name, value] = ParseAssignment(content);
        if (fault.empty()) fault = FaultText(document.SetVarValue(name, value));
        ++(fault.empty() ? tally.Updated : tally.Errors);
        if (!fault.empty()) tally.FaultLines += fmt::format("Fejl i linie {} ({}): {}\n", tally.Lines, line, fault);
    }
    return tally;
}

std::filesystem::path LogFileFor(std::filesystem::path file) {
    return HasExtension(file, ".log") ? file += ".log" : file.replace_extension(".log");
}

std::string Summary(const Tally& tally, const std::filesystem::path& file) {
    return std::to_string(tally.Lines) + " linier læst fra "_dk + PathText(file) +
           fmt::format("\n{} variable updateret\n{} fejl fundet", tally.Updated,
                       tally.Errors == 0 ? "Ingen" : std::to_string(tally.Errors));
}

std::string LogStamp(const TTavoDoc& document) {
    const LocalTime now = Clock::Now();
    const std::filesystem::path& path = document.GetFilePath();
    // On the 24-hour clock, since the line has no a.m. or p.m.
    return fmt::format("{} {:02}:{:02}\nDokument fil {}\n", ReplaceAll(now.Date.Format(), ".", "/"), now.Hour,
                       now.Minute, path.empty() ? "ny, endnu ikke navngivet" : PathText(path));
}

}  // namespace

void ImportTxtFile(TTavoDoc& document, const std::filesystem::path& file) {
    const FileReading reading = ReadFileOrError(file);
    if (!reading.Content) {
        // Opening a calculation with a text file shows it first, so that the warning comes with it in view.
        document.UpdateAllForms();
        return ShowWarning(NotReadText(file, reading.SystemError));
    }

    const Tally tally = ImportLines(document, ReplaceAll(reading.Content->Bytes, "\r\n", "\n"));
    document.Script().EvaluateSelects();
    document.UpdateAllForms();

    const std::filesystem::path logFile = LogFileFor(file);
    const std::string summary = Summary(tally, file);
    const std::string logHint = tally.Errors == 0 ? "" : "\nLog fil " + PathText(logFile);
    const bool logged = !ReplaceFile(logFile, tally.FaultLines + LogStamp(document) + summary + logHint);
    ShowMessageBox({logged ? summary + logHint : summary, "Textfil indlæst"_dk, MessageIcon::Information});
}

}  // namespace tavolin
