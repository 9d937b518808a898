#include "core/files/document_probe.h"

#include <cerrno>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/symbol_code.h"
#include "support/errors.h"
#include "support/test_files.h"

namespace tavolin {
namespace {

std::string Record(std::string_view name, std::string_view typeAndValue) {
    return SymbolBytes(SymbolCode(name)).append(typeAndValue) + '\r';
}

std::string Document(const std::string& records) {
    return "0\n@SFB\r" + records + "@EFB\r@EOF\n";
}

DocumentFileInfo Probe(std::string_view bytes) {
    const PrivateFolder folder;
    return GetDocumentFileInfo(WriteTestFile(folder / "a.tvk", bytes));
}

const std::string kTwoPeriods =
    "Perioder:002;Periode001:01.01.2023 - 30.06.2023;Periode002:01.07.2023 - 31.12.2023;" +
    Document(Record("Navn", "SJens") + Record("SagsNr", "S17-#O/") + Record("AarsTal", "N2023"));

TEST(DocumentProbe, FindsPeriodsYearAndCaseNumber) {
    const DocumentFileInfo info = Probe(kTwoPeriods);
    EXPECT_EQ(info.Result, Error::None);
    EXPECT_EQ(info.Year, 2023);
    EXPECT_EQ(info.CaseNumber, "17-Ø"_dk);
    EXPECT_EQ(info.Periods, (std::vector<std::string>{"01.01.2023 - 30.06.2023", "01.07.2023 - 31.12.2023"}));
    EXPECT_EQ(info.DataPosition, 83);
}

TEST(DocumentProbe, AFileCutAnywhereGivesAnAnswer) {
    for (std::size_t length = 0; length < kTwoPeriods.size(); ++length) {
        const Error expected = length < 8    ? Error::DocumentFormat
                               : length < 83 ? Error::Read
                               : length < 89 ? Error::DocumentFormat
                                             : Error::None;
        EXPECT_EQ(Probe(kTwoPeriods.substr(0, length)).Result, expected) << length;
    }
}

TEST(DocumentProbe, JudgesTheYear) {
    const std::string longValue = 'S' + std::string(79, 'x') + Record("AarsTal", "N1999");
    const std::tuple<std::string, Error, int> cases[] = {
        {"", Error::None, -1},
        {Record("AarsTal", "N2023.5"), Error::None, 2023},
        {Record("AarsTal", "N2023x"), Error::DocumentFormat, 2023},
        {Record("AarsTal", "S2023"), Error::DocumentFormat, -1},
        {Record("AarsTal", "N4294969319"), Error::DocumentFormat, -1},
        {Record("SagsNr", "N1") + Record("AarsTal", "N2023"), Error::DocumentFormat, -1},
        {Record("SagsNr", longValue) + Record("AarsTal", "N2023"), Error::None, 2023}};
    for (const auto& [records, result, year] : cases) {
        const DocumentFileInfo info = Probe(Document(records));
        EXPECT_EQ(info.Result, result) << records;
        EXPECT_EQ(info.Year, year) << records;
        EXPECT_FALSE(info.Periods);
    }
}

TEST(DocumentProbe, NeedsTheNameOfAFile) {
    EXPECT_EQ(GetDocumentFileInfo("  ").Result, Error::IllegalCall);
    const DocumentFileInfo missing = GetDocumentFileInfo(" mangler.tvk ");
    EXPECT_EQ(missing.Result, Error::FileNotFound);
    EXPECT_EQ(missing.FileName, std::filesystem::current_path() / "mangler.tvk");
}

TEST(DocumentProbe, TellsWhyANameIsNoFileToRead) {
    const PrivateFolder folder;
    const std::filesystem::path file = WriteTestFile(folder / "a.tvk", kTwoPeriods);
    ASSERT_EQ(::mkfifo((folder / "ror.tvk").c_str(), 0600), 0);
    const struct {
        std::filesystem::path Name;
        int SystemError;
    } cases[] = {
        {file, 0},
        {folder / "mangler.tvk", ENOENT},
        {folder.Path(), EISDIR},
        {file / "b.tvk", ENOTDIR},
        {folder / (std::string(300, 'x') + ".tvk"), ENAMETOOLONG},
        {folder / "ror.tvk", EINVAL},
    };
    for (const auto& [name, systemError] : cases) {
        const DocumentFileInfo info = GetDocumentFileInfo(name);
        EXPECT_EQ(info.SystemError, systemError) << name;
        EXPECT_EQ(info.Result, systemError == 0 ? Error::None : Error::FileNotFound) << name;
    }
}

}  // namespace
}  // namespace tavolin
