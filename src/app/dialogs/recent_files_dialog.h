#pragma once

#include <optional>

#include "app/recent_files.h"

class QWidget;

namespace tavolin {

/// Nothing when the user cancels.
std::optional<RecentFilesOptions> AskRecentFilesOptions(QWidget* parent, const RecentFilesOptions& current);

}  // namespace tavolin
