#include "app/command_line.h"

#include <gtest/gtest.h>

namespace tavolin {
namespace {

TEST(CommandLine, TellsSwitchesImportsAndDocumentWordsApart) {
    const struct {
        std::vector<std::string_view> Arguments;
        bool Minimised;
        const char* Document;
        const char* Text;
        const char* Notes;
    } cases[] = {
        {{"/x"}, true, "", "", ""},
        {{"-", "a.tvk"}, true, "a.tvk", "", ""},
        {{"/kunder/a"}, false, "/kunder/a", "", ""},
        {{"/a.tvk"}, false, "/a.tvk", "", ""},
        {{"", "Mine", "-noter", "kunder/Søren.tvk"}, false, "Mine kunder/Søren.tvk", "", "noter"},
        {{"-a.txt", "-import.TXT", "-/data.txt/list"}, false, "", "import.TXT", "/data.txt/list"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Arguments.back());
        const CommandLine line = ParseCommandLine(each.Arguments);
        EXPECT_EQ(line.Minimised, each.Minimised);
        EXPECT_EQ(line.Start.Document, each.Document);
        EXPECT_EQ(line.Start.TextImport, each.Text);
        EXPECT_EQ(line.Start.NotesImport, each.Notes);
    }
}

}  // namespace
}  // namespace tavolin
