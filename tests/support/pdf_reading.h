#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tavolin {

/// Runs a program that is found on the search path and gives what it printed. Throws when it fails.
std::string OutputOf(const std::vector<std::string>& command);

/// The UTF-8 text of each page of a PDF, laid out as on the page.
std::vector<std::string> PdfPages(const std::filesystem::path& pdf);

/// A letter for each page of a PDF: P for portrait and L for landscape.
std::string PdfOrientations(const std::filesystem::path& pdf);

}  // namespace tavolin
