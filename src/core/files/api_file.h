#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace tavolin {

class TTavoWin32File;

/// What `EReadFile` and `EWriteFile` need of a file. A failure shows in `HasError`, and stays.
class APIFile {
public:
    virtual ~APIFile() = default;

    /// The number of bytes delivered: 0 at the end and after a failure.
    virtual std::size_t Read(std::span<char> buffer) = 0;
    virtual void Write(std::string_view bytes) = 0;
    virtual void Seek(std::int64_t position) = 0;
    virtual bool HasError() const = 0;
};

/// A file that can also be read and written at a given position.
class TTavoAPIFile : public APIFile {
public:
    std::size_t ReadAt(std::int64_t position, std::span<char> buffer);
    void WriteAt(std::int64_t position, std::string_view bytes);
};

/// An open system file, from its present position. After its first failure it transfers nothing more.
class TTavoDiskFile final : public TTavoAPIFile {
public:
    explicit TTavoDiskFile(TTavoWin32File& file) : fFile(file) {}

    std::size_t Read(std::span<char> buffer) override;
    void Write(std::string_view bytes) override;
    void Seek(std::int64_t position) override;
    bool HasError() const override { return fFailed; }

private:
    TTavoWin32File& fFile;
    bool fFailed = false;
};

/// A whole file in memory, positioned at its start. Writes to it are ignored. Its copies share the bytes, each with a
/// position of its own, so that every period of a calculation reads the year's script without a copy of it.
class TTavoMemoryFile final : public TTavoAPIFile {
public:
    /// Raises `Error::Resource` when the file cannot be read.
    static TTavoMemoryFile Load(const std::filesystem::path& fileName);
    static TTavoMemoryFile FromBytes(std::string bytes) { return TTavoMemoryFile(std::move(bytes)); }

    std::string_view Bytes() const { return *fBytes; }

    std::size_t Read(std::span<char> buffer) override;
    void Write(std::string_view) override {}
    void Seek(std::int64_t position) override { fPosition = position; }
    bool HasError() const override { return false; }

private:
    explicit TTavoMemoryFile(std::string bytes) : fBytes(std::make_shared<const std::string>(std::move(bytes))) {}

    std::shared_ptr<const std::string> fBytes;
    std::int64_t fPosition = 0;
};

}  // namespace tavolin
