#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "office/excel/excel_application.h"
#include "office/excel/xlsx/workbook.h"
#include "support/fake_desktop.h"
#include "support/recorded_messages.h"
#include "support/test_files.h"

namespace tavolin {

inline constexpr const char* kDataEntry = "xl/worksheets/sheet1.xml";

/// A workbook laid out as Excel saves one: the sheets "Data", "Graf" (a chart sheet) and "Andet", which is active.
/// Style 1 is bold, 2 a built-in date, 3 a date of its own and 4 an amount.
struct XlsxFixture {
    /// The rows of "Data", and what stands before and after them.
    std::string Rows;
    std::string BeforeRows;
    std::string AfterRows;
    std::string SharedStrings;
    /// The attributes of a table on "Data".
    std::string Table;
    bool From1904 = false;

    std::string Bytes() const;
};

/// A row of texts from column A.
std::string TextRow(int number, const std::vector<std::string>& texts);

CellAddress At(std::string_view address);
/// What an XPath expression gives in an entry of a workbook.
std::string Query(const std::string& bytes, std::string_view entry, const std::string& xpath);
std::vector<std::string> ChangedEntries(const std::string& before, const std::string& after);
/// A line for each of the first rows, with "|" between its cells; texts are in quotes and dates are written out.
std::vector<std::string> SheetRows(const std::filesystem::path& file, std::string_view sheet, int rows,
                                   int columns = 2);

/// The list of workbooks, with a user who answers its question and reads its messages.
struct ExcelSession {
    PrivateFolder Folder;
    RecordedMessages Messages;
    FakeDesktop Desktop;
    std::optional<std::filesystem::path> NameToGive;
    TExcelApplication Excel{Desktop, [this](const std::filesystem::path&) { return NameToGive; }};
};

}  // namespace tavolin
