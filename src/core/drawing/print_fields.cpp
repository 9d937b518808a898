#include "core/drawing/print_fields.h"

#include <fmt/core.h>

#include "core/clock.h"
#include "core/date_value.h"
#include "core/text.h"

namespace tavolin {
namespace {

constexpr std::string_view kDateField = "@DATEFIELD";

std::string ReplaceLineBreaks(std::string text, std::string_view with) {
    for (const std::string_view lineBreak : {"\n", "\r", "\v", "\\n", "\\r"}) text = ReplaceAll(text, lineBreak, with);
    return text;
}

bool ReplaceFirst(std::string& text, std::string_view name, std::string_view value) {
    const std::size_t at = text.find(name);
    if (at != std::string::npos) text.replace(at, name.size(), value);
    return at != std::string::npos;
}

std::string TodayText() {
    const TDateValue today = Clock::Now().Date;
    return fmt::format("{:02}. {} {:04}", today.Day(), MonthName(today.Month()), today.Year());
}

/// Replaces the first occurrence of the name and of its one-line form.
bool ExpandPrintField(std::string& text, std::string_view name, const std::string& value) {
    const bool oneLine = ReplaceFirst(text, std::string(name) + "_NOLF", ReplaceLineBreaks(value, "  "));
    return ReplaceFirst(text, name, name == kDateField ? TodayText() : value) || oneLine;
}

}  // namespace

PrintFieldText ExpandPrintFields(std::string_view text, const TPrintFieldValues& values) {
    const std::pair<std::string_view, std::string> fields[] = {{"@LF", "\n"},
                                                               {"@PROGRAMVERSION", values.ProgramVersion},
                                                               {"@SCRIPTVERSION", values.ScriptVersion},
                                                               {"@VARTABLEVERSION", values.VartableVersion},
                                                               {"@COMBINEDVERSION", values.VersionText},
                                                               {"@COPYRIGHT", values.Copyright},
                                                               {"@FIRMNAME", values.CustomerName},
                                                               {"@CUSTOMERNR", values.CustomerNo},
                                                               {"@OFFNAME", values.OfficeName},
                                                               {"@OFF1ADDR", values.OfficeAddress1},
                                                               {"@OFF2ADDR", values.OfficeAddress2},
                                                               {"@OFF3ADDR", values.OfficeAddress3},
                                                               {"@BRAND", values.Brand},
                                                               {"@DOCNAME", values.FormName},
                                                               {"@PAGENO", std::to_string(values.PageNo)},
                                                               {kDateField, ""}};
    std::string expanded(text);
    bool known = false;
    for (const auto& [name, value] : fields) known |= ExpandPrintField(expanded, name, value);
    const bool hasYear = ExpandPrintField(expanded, "@APOYEAR", values.ShortYear);
    if (expanded.starts_with('@')) expanded.erase(0, 1);

    PrintFieldText result{.Grayed = hasYear || !known};
    if (expanded.empty()) return result;
    expanded = ReplaceLineBreaks(expanded, "\n");
    for (const std::string_view line : Split(expanded, '\n')) result.Lines.emplace_back(line);
    return result;
}

}  // namespace tavolin
