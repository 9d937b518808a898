#include "support/pdf_reading.h"

#include <charconv>
#include <regex>
#include <sstream>

#include "core/text.h"
#include "support/child_process.h"

namespace tavolin {

namespace {

double PointsIn(const std::ssub_match& text) {
    double points = 0;
    std::from_chars(&*text.first, &*text.first + text.length(), points);
    return points;
}

}  // namespace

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

std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf) {
    const std::string boxes = OutputOf({"pdftotext", "-bbox", pdf, "-"});
    const std::regex word(R"x(<(page)|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)"[^>]*>([^<]*)</word>)x");
    std::vector<PdfWord> words;
    int page = -1;
    for (auto match = std::sregex_iterator(boxes.begin(), boxes.end(), word); match != std::sregex_iterator();
         ++match) {
        const std::smatch& found = *match;
        if (found[1].matched) {
            ++page;
            continue;
        }
        std::string text = ReplaceAll(ReplaceAll(ReplaceAll(found[5].str(), "&lt;", "<"), "&gt;", ">"), "&quot;", "\"");
        words.push_back({.Page = page,
                         .Left = PointsIn(found[2]),
                         .Top = PointsIn(found[3]),
                         .Right = PointsIn(found[4]),
                         .Text = ReplaceAll(text, "&amp;", "&")});
    }
    return words;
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
