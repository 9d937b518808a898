#pragma once

#include "core/desktop.h"

namespace tavolin {

/// A desktop that only remembers what it was asked to open.
class FakeDesktop : public Desktop {
public:
    std::vector<std::filesystem::path> Opened;
    bool CanOpen = true;
    /// Does the conversions; null on a machine without LibreOffice.
    Desktop* Converter = nullptr;

    bool OpenFile(const std::filesystem::path& file) override {
        Opened.push_back(file);
        return CanOpen;
    }
    Conversion Convert(const std::vector<std::filesystem::path>& files, std::string_view extension,
                       const std::filesystem::path& folder, const std::function<bool()>& keepWaiting) override {
        return Converter ? Converter->Convert(files, extension, folder, keepWaiting) : Conversion::NoConverter;
    }
};

}  // namespace tavolin
