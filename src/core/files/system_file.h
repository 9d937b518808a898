#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavolin {

/// Tells one state of a file on disk from another. Every save makes a new file, and a change in place moves the
/// modification time or the size, so the content need not be read to see that a file was changed.
struct FileStamp {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    std::int64_t ModifiedSeconds = 0;
    std::int64_t ModifiedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

/// The stamp of the file that a name leads to, through links; nothing when there is none.
std::optional<FileStamp> StampOf(const std::filesystem::path& fileName);
/// As `StampOf`, but of a link itself.
std::optional<FileStamp> StampOfName(const std::filesystem::path& fileName);

/// One file of the operating system. It throws nothing: a failure gives false or nothing, and a `LastError`.
class TTavoWin32File {
public:
    enum class Mode {
        Read,       ///< An existing file.
        CreateNew,  ///< A file that does not exist yet. An existing one is replaced through `FileReplacement`.
        Append,     ///< Positioned at the end of a file, which is created when it is missing.
    };

    explicit TTavoWin32File(std::filesystem::path fileName = {}) : fFileName(std::move(fileName)) {}
    ~TTavoWin32File() { Close(); }
    TTavoWin32File(const TTavoWin32File&) = delete;
    TTavoWin32File& operator=(const TTavoWin32File&) = delete;

    /// The name that the next `Open` uses.
    void SetFileName(std::filesystem::path fileName) { fFileName = std::move(fileName); }
    const std::filesystem::path& GetFileName() const { return fFileName; }

    bool Open(Mode mode);
    bool Close();
    bool IsOpen() const { return fDescriptor >= 0; }

    bool Seek(std::int64_t offset);
    /// The number of bytes read, which is less than wanted only at the end of the file.
    std::optional<std::size_t> Read(std::span<char> buffer);
    bool Write(std::string_view bytes);
    /// Waits until what was written is on the disk.
    bool Sync();

    /// 0 while closed.
    std::int64_t GetSize() const;
    /// Nothing while closed.
    std::optional<FileStamp> Stamp() const;
    /// -1 while closed and after a failed seek.
    std::int64_t GetPosition() const { return fPosition; }
    /// The errno of the last operation: 0 after a success, never 0 after a failure.
    int LastError() const { return fLastError; }

    /// The step that the file's reader or writer has reached, for the message of a failed save.
    void SetStepText(std::string_view text) { fStepText = text; }
    const std::string& StepText() const { return fStepText; }

private:
    bool Record(bool succeeded);

    std::filesystem::path fFileName;
    int fDescriptor = -1;
    int fLastError = 0;
    std::int64_t fPosition = -1;
    std::string fStepText;
};

/// All bytes of a file; nothing when it cannot be read, for a caller to whom the reason makes no difference.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& fileName);

struct FileContent {
    std::string Bytes;
    /// Of the file that the bytes came from, so that a later change by anyone else can be told.
    FileStamp Stamp;
};

/// A file's content, or the errno of why it could not be read.
struct FileReading {
    std::optional<FileContent> Content;
    int SystemError = 0;
};
FileReading ReadFileOrError(const std::filesystem::path& fileName);

}  // namespace tavolin
