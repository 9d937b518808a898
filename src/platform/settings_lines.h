#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavolin {

/// A settings file as Qt's reader would take it, once the lines that it cannot read are set aside.
struct CheckedSettingsText {
    /// The file's bytes without the lines set aside; the file itself when none is.
    std::string Readable;
    /// Each line set aside, in the file's order, without the spaces around it.
    std::vector<std::string> SetAside;
};

/// Reads the file's lines as Qt's reader takes them and sets aside those that it would misread: a line that it would
/// run on into the lines after it, one that it would skip, and a heading that it would not take for one, with the
/// values under it, whose section is not known.
CheckedSettingsText WithoutUnreadableLines(std::string_view bytes);

}  // namespace tavolin
