#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;
struct zip_source;

namespace tavolin {

/// Releases libzip's handles.
struct ZipRelease {
    void operator()(zip* archive) const;
    void operator()(zip_source* source) const;
};

/// A zip archive in memory. Failures are thrown as `PackageError`.
class ZipReader {
public:
    /// What one archive may unpack to in all. Entries that are only copied do not count.
    static constexpr std::size_t kMaxUnpackedSize = std::size_t{128} << 20;
    /// What the checks of the entries that are only copied may inflate in all. Nothing of them is kept, so they may
    /// come to more, but not to what would keep a save busy for long.
    static constexpr std::size_t kMaxCheckedSize = std::size_t{512} << 20;

    /// Refuses an archive whose entries share their packed data as one that unpacks to too much, and as damaged one
    /// with a name that leads out of it or one whose directory, as libzip reads it, is not the one that these checks
    /// walk. An entry is named by the name in its header, as the Office programs name it, also where an extra field
    /// gives it another.
    explicit ZipReader(std::string bytes);

    /// The names of the entries, by index.
    std::vector<std::string> Names() const;
    std::string Unpack(std::size_t index);
    /// As `Unpack`, for an entry that is only copied with a change to its start: it counts as one that is checked.
    std::string UnpackToCopy(std::size_t index);
    /// The entry's first bytes, up to and a little beyond where `until` first stands in them, or all of them.
    std::string UnpackStart(std::size_t index, std::string_view until);
    /// Throws unless the entry inflates to its declared size and checksum, and also once the checks would inflate
    /// more than `kMaxCheckedSize`. Each entry is inflated for this once.
    void Check(std::size_t index);

private:
    friend class ZipWriter;

    std::string Inflate(std::size_t index, std::size_t& inflated, std::size_t limit);

    const std::string fBytes;
    std::unique_ptr<zip, ZipRelease> fArchive;
    std::size_t fUnpackedSize = 0;
    std::size_t fCheckedSize = 0;
    std::vector<bool> fChecked;  ///< By index.
};

/// Builds a zip archive in memory. Failures are thrown as `PackageError`.
class ZipWriter {
public:
    ZipWriter();

    void Add(const std::string& name, std::string bytes);
    /// Takes an entry over as it is packed, once it is known to be sound. `from` must outlive the writer.
    void Copy(const std::string& name, ZipReader& from, std::size_t index);
    std::string Finish() &&;

private:
    std::size_t AddSource(const std::string& name, zip_source* source);

    std::deque<std::string> fContents;  ///< libzip reads them only when the archive is closed.
    std::unique_ptr<zip_source, ZipRelease> fOutput;
    std::unique_ptr<zip, ZipRelease> fArchive;
};

}  // namespace tavolin
