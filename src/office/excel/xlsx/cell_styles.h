#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace tavolin {

class Package;

/// The lists of a new workbook's style sheet: the least that Excel accepts. It reserves the first two fills.
inline constexpr std::string_view kPlainStyleSheet =
    R"(<fonts count="1"><font><sz val="11"/><name val="Calibri"/><family val="2"/></font></fonts>)"
    R"(<fills count="2"><fill><patternFill patternType="none"/></fill>)"
    R"(<fill><patternFill patternType="gray125"/></fill></fills>)"
    R"(<borders count="1"><border/></borders>)"
    R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
    R"(<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>)"
    R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)";

/// The styles of a workbook's cells, by their numbers. None is ever changed, since other cells may share it.
class CellStyles {
public:
    /// `entry` is the package's style sheet.
    CellStyles(Package& package, std::string entry);

    bool ShowsDate(unsigned style) const;
    /// The style that differs from the given one only in its number format. It is added when there is none.
    unsigned WithNumberFormat(unsigned style, std::string_view formatCode);

private:
    struct Style {
        pugi::xml_node Element;
        bool ShowsDate = false;
    };

    unsigned NumberFormatId(std::string_view formatCode);
    unsigned Derive(unsigned style, std::string_view formatCode);

    Package& fPackage;
    std::string fEntry;
    std::vector<Style> fStyles;
    std::map<std::pair<unsigned, std::string>, unsigned> fDerived;
};

}  // namespace tavolin
