#pragma once

#include <string>
#include <string_view>
#include <vector>

// A text of a background metafile that begins with "@" is a print field: the names in it are replaced by values.

namespace tavolin {

struct TPrintFieldValues {
    std::string ProgramVersion;
    std::string ScriptVersion;
    std::string VartableVersion;
    std::string VersionText;
    std::string Copyright;
    std::string CustomerName;
    std::string CustomerNo;
    std::string OfficeName;
    std::string OfficeAddress1;
    std::string OfficeAddress2;
    std::string OfficeAddress3;
    std::string Brand;
    std::string FormName;
    std::string ShortYear;
    int PageNo = 0;
};

struct PrintFieldText {
    std::vector<std::string> Lines;
    bool Grayed = false;
};

/// What a print field shows. The year is grayed, as is a text in which no name is known.
PrintFieldText ExpandPrintFields(std::string_view text, const TPrintFieldValues& values);

}  // namespace tavolin
