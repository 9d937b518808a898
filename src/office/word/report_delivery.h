#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "office/word/document_maker.h"

// Each of these advances the job's page counter, and raises when a file cannot be written or another program fails.

namespace tavolin {

/// Turns the reports into PDF, in one run of LibreOffice, and prints each as a document of its own.
Error PrintReports(std::span<Report> reports, const WordJob& job, Desktop& desktop, const PrintoutStatus& status);

/// Saves each report in the user's folder, beside any earlier one of its name, once all of them could be made, and
/// has the desktop open it.
void OpenReports(std::span<Report> reports, const WordJob& job, Desktop& desktop, const PrintoutStatus& status);

}  // namespace tavolin
