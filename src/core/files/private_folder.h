#pragma once

#include <filesystem>

namespace tavolin {

/// A new temporary folder that only this user can enter. It is removed with all that it holds.
class PrivateFolder {
public:
    /// Raises `Error::Write` when it cannot be made.
    PrivateFolder();
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& Path() const { return fPath; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return fPath / name; }

private:
    std::filesystem::path fPath;
};

}  // namespace tavolin
