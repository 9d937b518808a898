#include "core/drawing/print_fields.h"

#include <gtest/gtest.h>

#include "core/clock.h"

namespace tavolin {
namespace {

TEST(PrintFields, NamesBecomeLinesOfValues) {
    const Clock::Fixed clock({.Date = TDateValue::Parse("5.3.2024")});
    const TPrintFieldValues values{.CustomerName = "Revisor\\nApS",
                                   .OfficeName = "Kontor",
                                   .OfficeAddress1 = "Vej 1\vBy",
                                   .ShortYear = "2023",
                                   .PageNo = 2};
    const std::tuple<const char*, std::vector<std::string>, bool> cases[] = {
        {"@FIRMNAME", {"Revisor", "ApS"}, false},
        {"@FIRMNAME_NOLF, @OFF1ADDR_NOLF", {"Revisor  ApS, Vej 1  By"}, false},
        {"@OFFNAME@LF@OFF1ADDR", {"Kontor", "Vej 1", "By"}, false},
        {"@Side @PAGENO/@PAGENO", {"Side 2/@PAGENO"}, false},
        {"@DATEFIELD", {"05. marts 2024"}, false},
        {"@BRAND", {}, false},
        {"@OFFNAME @APOYEAR", {"Kontor 2023"}, true},
        {"@Udkast", {"Udkast"}, true}};
    for (const auto& [text, lines, grayed] : cases) {
        const PrintFieldText shown = ExpandPrintFields(text, values);
        EXPECT_EQ(shown.Lines, lines) << text;
        EXPECT_EQ(shown.Grayed, grayed) << text;
    }
}

}  // namespace
}  // namespace tavolin
