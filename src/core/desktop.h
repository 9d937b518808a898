#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace tavolin {

/// The other programs on the user's machine.
class Desktop {
public:
    enum class Conversion { Done, NoConverter, Failed };

    virtual ~Desktop() = default;

    /// Hands a file to the program that the desktop has for its kind. False when there is none.
    virtual bool OpenFile(const std::filesystem::path& file) = 0;

    /// Converts Office files to the format with the given extension ("pdf", "docx", "xlsx"), in one run of
    /// LibreOffice. Each result lies in `folder`, under its source's name with the new extension.
    /// `keepWaiting` is asked several times a second, and its no stops the conversion as a failure.
    virtual Conversion Convert(const std::vector<std::filesystem::path>& files, std::string_view extension,
                               const std::filesystem::path& folder, const std::function<bool()>& keepWaiting = {}) = 0;
};

}  // namespace tavolin
