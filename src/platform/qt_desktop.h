#pragma once

#include "core/desktop.h"

namespace tavolin {

/// Opens files with xdg-open, which is handed each as a file URL, and converts them with LibreOffice, as the search
/// path finds those.
class QtDesktop : public Desktop {
public:
    bool OpenFile(const std::filesystem::path& file) override;
    Conversion Convert(const std::vector<std::filesystem::path>& files, std::string_view extension,
                       const std::filesystem::path& folder, const std::function<bool()>& keepWaiting = {}) override;
};

}  // namespace tavolin
