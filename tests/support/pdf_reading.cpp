#include "support/pdf_reading.h"

#include <sstream>

#include "core/text.h"
#include "support/child_process.h"

namespace tavolin {

std::string OutputOf(const std::vector<std::string>& command) {
    ChildProcess child(command);
    if (!child.Succeeded()) throw std::runtime_error(command[0] + " failed");
    return child.Output();
}

std::vector<std::string> PdfPages(const std::filesystem::path& pdf) {
    const std::string text = OutputOf({"pdftotext", "-layout", pdf, "-"});
    const std::vector<std::string_view> pages = Split(text, '\f');
    return {pages.begin(), pages.end() - 1};
}

std::string PdfOrientations(const std::filesystem::path& pdf) {
    const std::string info = OutputOf({"pdfinfo", "-f", "1", "-l", "9999", pdf});
    std::string letters;
    for (const std::string_view line : Split(info, '\n')) {
        std::istringstream words{std::string(line)};
        std::string page, number, size, by;
        double width = 0, height = 0;
        if (words >> page >> number >> size >> width >> by >> height && size == "size:") {
            letters += width > height ? 'L' : 'P';
        }
    }
    return letters;
}

}  // namespace tavolin
