#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tavolin {

/// Runs a program that is found on the search path and gives what it printed. Throws when it fails.
std::string OutputOf(const std::vector<std::string>& command);

/// The UTF-8 text of each page of a PDF, laid out as on the page.
std::vector<std::string> PdfPages(const std::filesystem::path& pdf);

/// A word as pdftotext finds it, with its box in points from the page's top left corner.
struct PdfWord {
    int Page = 0;
    double Left = 0;
    double Top = 0;
    double Right = 0;
    std::string Text;
};

/// The words of every page, in the order in which they are drawn; the first page is 0.
std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf);

/// A letter for each page of a PDF: P for portrait and L for landscape.
std::string PdfOrientations(const std::filesystem::path& pdf);

}  // namespace tavolin
