#include "platform/settings_lines.h"

#include <algorithm>

#include <QSettings>
#include <gmock/gmock.h>

#include "platform/qt_text.h"
#include "support/test_files.h"

namespace tavolin {
namespace {

using testing::ElementsAreArray;

/// What Qt reads from the bytes, as sorted "key=value" lines.
std::vector<std::string> QtReading(const PrivateFolder& folder, std::string_view bytes) {
    // A file of its own each time, since Qt remembers what it read from a file.
    static int files = 0;
    const QSettings settings(PathToQString(WriteTestFile(folder / (std::to_string(++files) + ".conf"), bytes)),
                             QSettings::IniFormat);
    std::vector<std::string> reading;
    for (const QString& key : settings.allKeys()) {
        const QVariant value = settings.value(key);
        const QString text =
            value.typeId() == QMetaType::QStringList ? value.toStringList().join(',') : value.toString();
        reading.push_back((key + '=' + text).toStdString());
    }
    std::ranges::sort(reading);
    return reading;
}

/// Each case is decided by what Qt reads from the bytes, which is checked too: a line that Qt reads as the file means
/// it is kept, and a line that Qt reads otherwise, or under another section than the file means, is set aside.
TEST(SettingsLines, KeepWhatQtReadsAsTheFileMeansItAndSetAsideTheRest) {
    struct Case {
        std::string Bytes;
        std::vector<std::string> SetAside;
        /// From the bytes as they stand, and once the lines are set aside.
        std::vector<std::string> ReadByQt;
        std::vector<std::string> Kept;
    };
    const std::string print = "[Print]\nDEF\\FontSize=integer:14\n";
    const std::string general = "[General]\nTopMargin=real:30\n";
    const std::vector<std::string> both = {"Print/DEF/FontSize=integer:14", "TopMargin=real:30"};
    const std::vector<std::string> margin = {"TopMargin=real:30"};
    const Case cases[] = {
        // Qt passes over a byte-order mark before the first line, and only there.
        {"\xEF\xBB\xBF" + print, {}, {both[0]}, {both[0]}},
        {"\xEF\xBB\xBF" + general + print, {}, both, both},
        {"\xEF\xBB\xBF\t" + print, {}, {both[0]}, {both[0]}},
        {general + "\xEF\xBB\xBF" + print,
         {"\xEF\xBB\xBF[Print]", "DEF\\FontSize=integer:14"},
         {"DEF/FontSize=integer:14", both[1]},
         margin},
        // A heading with something before it is a line without a value to Qt, so the values under it fall into the
        // section above.
        {print + "x[Screen]\nDEF\\FontSize=integer:9\n" + general,
         {"x[Screen]", "DEF\\FontSize=integer:9"},
         {"Print/DEF/FontSize=integer:9", both[1]},
         both},
        {general + "(Print]\nTopMargin=real:12\n", {"(Print]", "TopMargin=real:12"}, {"TopMargin=real:12"}, margin},
        {general + "=[Print]\nTopMargin=real:12\n",
         {"=[Print]", "TopMargin=real:12"},
         {"=", "TopMargin=real:12"},
         margin},
        {print + "\"[Screen]\nDEF\\FontSize=integer:9\n" + general,
         {"\"[Screen]", "DEF\\FontSize=integer:9"},
         {both[0]},
         both},
        {general + "\xC2\xA0" + print,
         {"\xC2\xA0[Print]", "DEF\\FontSize=integer:14"},
         {"DEF/FontSize=integer:14", both[1]},
         margin},
        {general + "\xA0" + print,
         {"\xA0[Print]", "DEF\\FontSize=integer:14"},
         {"DEF/FontSize=integer:14", both[1]},
         margin},
        {general + "\v" + print, {"[Print]", "DEF\\FontSize=integer:14"}, {"DEF/FontSize=integer:14", both[1]}, margin},
        {general + " \t" + print, {}, both, both},
        // Qt takes a line that begins with "[" for a heading up to its "]", so a value after one is read in a section
        // of its own, and so are the values under it; after the "]" the line is not read.
        {general + "[LeftMargin=real:25\nBottomMargin=real:15\n" + print,
         {"[LeftMargin=real:25", "BottomMargin=real:15"},
         {"LeftMargin=real:25/BottomMargin=real:15", both[0], both[1]},
         both},
        {general + "[Pr=int]\nDEF\\FontSize=integer:14\n",
         {"[Pr=int]", "DEF\\FontSize=integer:14"},
         {"Pr=int/DEF/FontSize=integer:14", both[1]},
         margin},
        {general + "[Print]=x\nDEF\\FontSize=integer:14\n", {}, both, both},
        // After a ";" outside quotes the rest of the line is a comment, brackets and all.
        {"[General]\nTopMargin=real:30 ; [Screen]\nLeftMargin=\"real:2;5\"\n; [Screen]\n" + print,
         {},
         {"LeftMargin=real:2;5", both[0], both[1]},
         {"LeftMargin=real:2;5", both[0], both[1]}},
        {general + "Mappe ; [Screen]\nLeftMargin=real:25\n",
         {"Mappe ; [Screen]"},
         {"LeftMargin=real:25", both[1]},
         {"LeftMargin=real:25", both[1]}},
        // A line without a value costs only itself.
        {general + "LeftMargin real:25\n" + print, {"LeftMargin real:25"}, both, both},
    };
    const PrivateFolder folder;
    for (const auto& [bytes, setAside, readByQt, kept] : cases) {
        SCOPED_TRACE(bytes);
        const CheckedSettingsText checked = WithoutUnreadableLines(bytes);
        EXPECT_THAT(checked.SetAside, ElementsAreArray(setAside));
        EXPECT_THAT(QtReading(folder, bytes), ElementsAreArray(readByQt));
        EXPECT_THAT(QtReading(folder, checked.Readable), ElementsAreArray(kept));
        if (setAside.empty()) {
            EXPECT_EQ(checked.Readable, bytes);
        }
    }
}

}  // namespace
}  // namespace tavolin
