#include "config/version_check.h"

#include <cstdint>

#include <fmt/format.h>

#include "config/parameter_file.h"
#include "core/encoding.h"
#include "core/messages.h"

namespace tavolin {
namespace {

using Comparison = TTavoVersionInfo::Comparison;

constexpr int kUnsetPart = -1;
constexpr std::size_t kProgramParts = 4;

int ReadPart(std::string_view text) {
    std::uint32_t value = 0;  // Unsigned, so that an over-long part wraps.
    for (const char character : text) value = value * 10 + (static_cast<signed char>(character) - '0');
    return static_cast<int>(value);
}

template <std::size_t Count>
Comparison Compare(std::string_view expected, const std::optional<std::array<int, Count>>& actual) {
    Comparison comparison{TTavoVersion::Parse(expected, Count)};
    if (actual) comparison.Actual.emplace(std::vector(actual->begin(), actual->end()));
    return comparison;
}

std::string UnexpectedLine(std::string_view owner, const Comparison& version) {
    if (version.Ok()) return {};
    return fmt::format("{} version: {} stemmer ikke overens med den forventede: {}!\n", owner, version.Actual->Format(),
                       version.Expected.Format());
}

std::string DisagreementLine(std::string_view owners, const Comparison& first, std::size_t firstPart,
                             const Comparison& second, std::size_t secondPart) {
    if (!first.Actual || !second.Actual || first.Actual->Part(firstPart) == second.Actual->Part(secondPart)) return {};
    return fmt::format("{} versioner stemmer ikke overens!\n", owners);
}

}  // namespace

TTavoVersion TTavoVersion::Parse(std::string_view text, std::size_t count) {
    std::vector<int> parts(count, kUnsetPart);
    for (int& part : parts) {
        if (text.empty()) break;
        const std::size_t point = text.find('.');
        part = ReadPart(text.substr(0, point));
        text.remove_prefix(point == std::string_view::npos ? text.size() : point + 1);
    }
    return TTavoVersion(std::move(parts));
}

std::string TTavoVersion::Format() const {
    return fParts.empty() || fParts.front() < 0 ? std::string() : fmt::to_string(fmt::join(fParts, "."));
}

TTavoVersionInfo::TTavoVersionInfo(const TTavoParamFile& parameters, const ActualVersions& actual)
    : fProgram{TTavoVersion::Parse(parameters.GetValue({"Program", "ProgramVersion"}), kProgramParts),
               TTavoVersion::Parse(actual.Program, kProgramParts)},
      fScript(Compare(parameters.GetValue({"Program", "ScriptVersion"}), actual.Script)),
      fVartable(Compare(parameters.GetValue({"Program", "VartableVersion"}), actual.Vartable)) {}

void TTavoVersionInfo::Check() const {
    const std::string lines = UnexpectedLine("Programmets", fProgram) + UnexpectedLine("Scriptets", fScript) +
                              UnexpectedLine("Variabeltabellens", fVartable) +
                              DisagreementLine("Programmet og Scriptets", fProgram, 2, fScript, 1) +
                              DisagreementLine("Variabeltabellen og Scriptets", fVartable, 2, fScript, 2) +
                              DisagreementLine("Programmet og Variabeltabellens", fProgram, 2, fVartable, 1);
    if (lines.empty()) return;
    ShowMessageBox({.Text = "Advarsel:\n" + lines + "Dette kan medføre fejl eller ustabilitet i programmet\n"_dk +
                            "Henvend Dem venligst til Tavolin Aps",
                    .Caption = "Versionsfejl",
                    .Icon = MessageIcon::Warning});
}

}  // namespace tavolin
