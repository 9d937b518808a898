#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "office/excel/xlsx/cell_styles.h"
#include "office/excel/xlsx/date_system.h"
#include "office/excel/xlsx/worksheet.h"
#include "office/ooxml/relationships.h"

namespace tavolin {

inline constexpr std::size_t kLongestSheetName = 31;

/// An .xlsx workbook in memory. Whatever is not changed through it is saved as it was read.
///
/// Sheet names are UTF-8, since they must find their sheet again whatever letters they hold. Sheets that have no
/// cells, such as chart sheets, are passed over. Failures are thrown as `WorkbookError` and `PackageError`.
class Workbook {
public:
    /// A new workbook. It needs a sheet before it is saved.
    Workbook();
    /// The workbook that a file of these bytes holds.
    explicit Workbook(std::string bytes);
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    std::vector<std::string> SheetNames() const;
    bool HasSheet(std::string_view name) const;
    Worksheet OpenSheet(std::string_view name);
    /// Whether the name is allowed and no sheet of any kind has it, in either case.
    bool IsFreeName(std::string_view name) const;
    /// Adds a sheet after the others and gives its name: the one wanted if that is allowed and free, else "Ark1" or so.
    std::string AddSheet(std::string_view wantedName = {});

    /// The sheet that the workbook opens on; the first when that has no cells, and empty when none has.
    std::string ActiveSheet() const;
    /// Makes the sheet the one that the workbook opens on, alone selected. A hidden sheet is left as it is.
    void Activate(std::string_view name);

    std::string ToBytes() const { return fPackage.ToBytes(); }

private:
    friend class Worksheet;

    struct Sheet {
        std::string Name;
        pugi::xml_node Element;
        Relationship Content;

        bool HasCells() const { return Content.Kind() == "worksheet"; }
        bool IsHidden() const {
            const std::string_view state = Element.attribute("state").value();
            return state == "hidden" || state == "veryHidden";
        }
    };

    explicit Workbook(Package package);

    std::vector<Sheet>::const_iterator FindSheet(std::string_view name) const;
    const Sheet& SheetNamed(std::string_view name) const;
    Relationship AddEntry(std::string_view kind, std::string_view fileName, std::string_view rootName,
                          std::string_view content);

    /// A null node when there is no string of that number.
    pugi::xml_node SharedString(std::string_view number);
    CellStyles& Styles();
    void MarkForRecalculation();
    /// Excel repairs a workbook whose formulas name a table that is gone, so a table in use elsewhere is refused.
    void RemoveTables(const std::string& sheetEntry);

    Package fPackage;
    std::string fEntry;
    DateSystem fDates = DateSystem::From1900;
    std::vector<Sheet> fSheets;
    std::vector<pugi::xml_node> fSharedStrings;
    std::optional<CellStyles> fStyles;
    bool fMarkedForRecalculation = false;
};

/// The nearest name that a sheet may have: trimmed, cut, and with "_" for what is not allowed. Both are Windows-1252.
std::string ValidSheetName(std::string_view title);

}  // namespace tavolin
