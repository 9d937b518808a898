#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace tavolin {

class Package;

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
