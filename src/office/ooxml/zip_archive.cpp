#include "office/ooxml/zip_archive.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>

#include <zip.h>

#include "core/encoding.h"
#include "office/ooxml/entry_name.h"
#include "office/ooxml/little_endian.h"
#include "office/ooxml/package_error.h"

namespace tavolin {

namespace {

/// Packing takes most of a save's time, and XML packs well at any level.
constexpr zip_uint32_t kFastestDeflate = 1;

void CheckWritten(bool succeeded) {
    if (!succeeded) throw PackageError("Filen kunne ikke pakkes");
}

using ZipFile = std::unique_ptr<zip_file, decltype(&zip_fclose)>;

ZipFile OpenEntry(zip* archive, std::size_t index, zip_stat_t& status) {
    ZipFile file(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!file || zip_stat_index(archive, index, 0, &status) != 0) throw PackageError("Filen er beskadiget");
    return file;
}

[[noreturn]] void ThrowDamaged(const zip_stat_t& status) {
    throw PackageError(FromUtf8(status.name) + " er beskadiget");
}

constexpr const char* kDamaged = "Filen er beskadiget eller ikke en Office-fil";
constexpr const char* kTooLarge = "Filen er for stor til at blive pakket ud";

/// Counts what is about to be inflated, unless it would come to more than the limit.
void Count(std::size_t size, std::size_t& inflated, std::size_t limit) {
    if (size > limit - inflated) throw PackageError(kTooLarge);
    inflated += size;
}

/// Whether the packed data could hold as much as the entry declares. Deflate makes at most 1032 bytes of each byte.
bool CanHoldDeclaredSize(const zip_stat_t& status) {
    constexpr zip_uint64_t kMostInflated = 1032;
    if (status.comp_method == ZIP_CM_STORE) return status.size == status.comp_size;
    return status.comp_method != ZIP_CM_DEFLATE || status.size / kMostInflated <= status.comp_size;
}

/// As `Count`, for a whole entry: one whose declared size is larger than its data can hold is damaged, not too large.
void CountEntry(const zip_stat_t& status, std::size_t& inflated, std::size_t limit) {
    if (status.size > limit - inflated && !CanHoldDeclaredSize(status)) ThrowDamaged(status);
    Count(status.size, inflated, limit);
}

/// A little-endian number of `size` bytes; 0 past the end, which no check below takes for a sound value.
std::uint64_t Number(std::string_view bytes, std::uint64_t at, std::size_t size) {
    return LittleEndian(bytes, at, size).value_or(0);
}

bool HasSignature(std::string_view bytes, std::uint64_t at, std::string_view signature) {
    return at <= bytes.size() && bytes.substr(at).starts_with(signature);
}

/// Where the central directory starts and how many records it holds, from its end record; nothing when there is none.
std::optional<std::pair<std::uint64_t, std::uint64_t>> CentralDirectory(std::string_view bytes) {
    constexpr std::size_t kEndRecordSize = 22;
    constexpr std::size_t kLongestComment = 0xFFFF;
    const std::size_t end = bytes.rfind("PK\5\6");
    if (end == std::string_view::npos || bytes.size() - end > kEndRecordSize + kLongestComment) return std::nullopt;
    std::uint64_t count = Number(bytes, end + 10, 2);
    std::uint64_t start = Number(bytes, end + 16, 4);
    if (count == 0xFFFF || start == 0xFFFFFFFF) {
        // The larger numbers of the 64-bit format stand in a record of their own, which a locator before the end
        // record points at.
        constexpr std::size_t kLocatorSize = 20;
        if (end < kLocatorSize || !HasSignature(bytes, end - kLocatorSize, "PK\6\7")) return std::nullopt;
        const std::uint64_t wide = Number(bytes, end - kLocatorSize + 8, 8);
        if (!HasSignature(bytes, wide, "PK\6\6")) return std::nullopt;
        count = Number(bytes, wide + 32, 8);
        start = Number(bytes, wide + 48, 8);
    }
    return std::pair(start, count);
}

constexpr std::size_t kRecordSize = 46;

/// Where each extra field of a directory record starts.
std::vector<std::uint64_t> ExtraFields(std::string_view bytes, std::uint64_t record) {
    const std::uint64_t start = record + kRecordSize + Number(bytes, record + 28, 2);
    const std::uint64_t end = start + Number(bytes, record + 30, 2);
    std::vector<std::uint64_t> fields;
    for (std::uint64_t extra = start; extra + 4 <= end; extra += 4 + Number(bytes, extra + 2, 2))
        fields.push_back(extra);
    return fields;
}

/// One record of the central directory, with what libzip takes from it.
struct DirectoryRecord {
    std::uint64_t At = 0;
    std::string_view Name;  ///< As its bytes stand, whatever an extra field says.
    std::uint64_t Checksum = 0;
    std::uint64_t PackedSize = 0;
    std::uint64_t Size = 0;
    std::uint64_t Header = 0;  ///< Where the entry's local header starts.
};

/// A central directory: where it starts, and its records as far as they are there.
struct Directory {
    std::uint64_t Start = 0;
    std::vector<DirectoryRecord> Records;
};

DirectoryRecord ReadRecord(std::string_view bytes, std::uint64_t at) {
    const std::uint64_t nameSize = Number(bytes, at + 28, 2);
    DirectoryRecord record{.At = at,
                           .Name = bytes.substr(std::min<std::uint64_t>(at + kRecordSize, bytes.size()), nameSize),
                           .Checksum = Number(bytes, at + 16, 4),
                           .PackedSize = Number(bytes, at + 20, 4),
                           .Size = Number(bytes, at + 24, 4),
                           .Header = Number(bytes, at + 42, 4)};

    // Sizes and offsets too large for the record are given, in this order, in its first 64-bit extra field.
    constexpr std::uint64_t kNotInRecord = 0xFFFFFFFF;
    for (const std::uint64_t extra : ExtraFields(bytes, at)) {
        if (Number(bytes, extra, 2) != 1) continue;
        std::uint64_t field = extra + 4;
        for (std::uint64_t* value : {&record.Size, &record.PackedSize, &record.Header}) {
            if (*value == kNotInRecord) *value = Number(bytes, std::exchange(field, field + 8), 8);
        }
        break;
    }
    return record;
}

/// The central directory that the last end record names; none when there is no end record.
Directory ReadDirectory(std::string_view bytes) {
    const auto found = CentralDirectory(bytes);
    if (!found) return {};
    Directory directory{.Start = found->first};
    std::uint64_t at = found->first;
    for (std::uint64_t index = 0; index < found->second && HasSignature(bytes, at, "PK\1\2"); ++index) {
        directory.Records.push_back(ReadRecord(bytes, at));
        at += kRecordSize + Number(bytes, at + 28, 2) + Number(bytes, at + 30, 2) + Number(bytes, at + 32, 2);
    }
    return directory;
}

/// Where the entry's packed data starts, as libzip finds it: it takes the lengths in the local header without looking
/// for the header's signature. Nothing for a header that runs past the end, which libzip cannot read.
std::optional<std::uint64_t> DataStart(std::string_view bytes, const DirectoryRecord& record) {
    constexpr std::size_t kLocalHeaderSize = 30;
    if (record.Header > bytes.size() || bytes.size() - record.Header < kLocalHeaderSize) return std::nullopt;
    return record.Header + kLocalHeaderSize + Number(bytes, record.Header + 26, 2) +
           Number(bytes, record.Header + 28, 2);
}

/// Whether every packed byte that libzip reads for the entry is the one at its place in the data that `record`
/// names. Another directory may agree with the checked one in every name, size and checksum, which are easily
/// forged, and still point at other data. An entry that libzip cannot open gives it nothing to read.
bool ReadsData(zip* archive, std::size_t index, std::string_view bytes, const DirectoryRecord& record) {
    // As it stands in the file, packed and encrypted if it is, so that an entry that libzip could not unpack is
    // compared all the same.
    const ZipFile file(zip_fopen_index(archive, index, ZIP_FL_ENCRYPTED), zip_fclose);
    if (!file) return true;
    const std::optional<std::uint64_t> start = DataStart(bytes, record);
    const std::string_view data =
        start ? bytes.substr(std::min<std::uint64_t>(*start, bytes.size())).substr(0, record.PackedSize) : "";
    constexpr std::size_t kPieceSize = std::size_t{64} << 10;
    const std::size_t pieceSize = std::min<std::uint64_t>(record.PackedSize, kPieceSize);
    const auto piece = std::make_unique_for_overwrite<char[]>(pieceSize);
    for (std::uint64_t at = 0; at < record.PackedSize;) {
        const zip_int64_t read =
            zip_fread(file.get(), piece.get(), std::min<std::uint64_t>(pieceSize, record.PackedSize - at));
        if (read <= 0) break;
        const auto size = static_cast<std::size_t>(read);
        if (size > data.size() - at || data.substr(at, size) != std::string_view(piece.get(), size)) return false;
        at += size;
    }
    return true;
}

/// Whether libzip has read `directory`: the same records, in the same order, with the same names, sizes and checksums,
/// and each with its data where the record says. libzip weighs every end record near the end that it can make sense
/// of, not only the last, and takes the 64-bit one wherever a locator stands before it, so a file can show it another
/// directory than the one that the checks walked.
bool ReadsDirectory(zip* archive, std::string_view bytes, const Directory& directory) {
    const zip_int64_t count = zip_get_num_entries(archive, ZIP_FL_UNCHANGED);
    if (count < 0 || static_cast<std::uint64_t>(count) != directory.Records.size()) return false;
    for (std::size_t index = 0; index < directory.Records.size(); ++index) {
        const DirectoryRecord& record = directory.Records[index];
        zip_stat_t status;
        if (zip_stat_index(archive, index, ZIP_FL_UNCHANGED | ZIP_FL_ENC_RAW, &status) != 0 ||
            status.name != record.Name || status.crc != record.Checksum || status.comp_size != record.PackedSize ||
            status.size != record.Size || !ReadsData(archive, index, bytes, record))
            return false;
    }
    return true;
}

/// Where each entry's local header starts and its packed data ends, as libzip finds them. An entry whose header runs
/// past the end is left out.
std::vector<std::pair<std::uint64_t, std::uint64_t>> EntrySpans(std::string_view bytes, const Directory& directory) {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> spans;
    for (const DirectoryRecord& record : directory.Records) {
        if (const std::optional<std::uint64_t> data = DataStart(bytes, record))
            spans.emplace_back(record.Header, *data + record.PackedSize);
    }
    return spans;
}

/// The archive with every entry named by the name in its header. An extra field may give an entry another name, in
/// Unicode, which libzip takes in its place; the programs that open Office files pass it over, and a package whose
/// entries they name otherwise would show them other content than this program reads and saves. The field's id is
/// changed to one that no program reads; libzip does not carry it into a save.
std::string WithHeaderNames(std::string bytes) {
    constexpr std::uint64_t kUnicodePath = 0x7075;
    constexpr char kUnreadId = '\xFF';
    for (const DirectoryRecord& record : ReadDirectory(bytes).Records) {
        for (const std::uint64_t extra : ExtraFields(bytes, record.At)) {
            if (Number(bytes, extra, 2) == kUnicodePath) bytes.replace(extra, 2, 2, kUnreadId);
        }
    }
    return bytes;
}

enum class Overlap { None, Shared, Damaged };

/// Entries that share their packed data unpack to many times what the file holds, and each one of them would be
/// inflated when a save checks it. No program that packs files writes them so. Shared data lies wholly inside the
/// data that shares it; an entry that reaches only partly into the next one, or into the directory, has a damaged
/// size or length instead.
Overlap FindOverlap(std::string_view bytes, const Directory& directory) {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> spans = EntrySpans(bytes, directory);
    std::ranges::sort(spans);
    Overlap found = Overlap::None;
    std::uint64_t reached = 0;
    for (const auto& [start, end] : spans) {
        if (start < reached) found = end <= reached ? std::max(found, Overlap::Shared) : Overlap::Damaged;
        reached = std::max(reached, end);
    }
    return found == Overlap::Shared && reached > directory.Start ? Overlap::Damaged : found;
}

}  // namespace

void ZipRelease::operator()(zip* archive) const {
    zip_discard(archive);
}

void ZipRelease::operator()(zip_source* source) const {
    zip_source_free(source);
}

ZipReader::ZipReader(std::string bytes) : fBytes(WithHeaderNames(std::move(bytes))) {
    zip_source* source = zip_source_buffer_create(fBytes.data(), fBytes.size(), 0, nullptr);
    if (source) fArchive.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!fArchive) {
        zip_source_free(source);
        throw PackageError(kDamaged);
    }
    // The names set aside and the checks below hold only for the directory that they walked.
    const Directory directory = ReadDirectory(fBytes);
    if (!ReadsDirectory(fArchive.get(), fBytes, directory)) throw PackageError(kDamaged);
    // Another program that unpacked the file, or a copy of it that a save made, would write outside its folder.
    for (const std::string& name : Names()) {
        if (!StaysInPackage(name)) throw PackageError(kDamaged);
    }
    const Overlap overlap = FindOverlap(fBytes, directory);
    if (overlap != Overlap::None) throw PackageError(overlap == Overlap::Shared ? kTooLarge : kDamaged);
    fChecked.resize(static_cast<std::size_t>(zip_get_num_entries(fArchive.get(), 0)));
}

std::vector<std::string> ZipReader::Names() const {
    std::vector<std::string> names(static_cast<std::size_t>(zip_get_num_entries(fArchive.get(), 0)));
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (const char* name = zip_get_name(fArchive.get(), index, 0)) names[index] = name;
    }
    return names;
}

std::string ZipReader::Unpack(std::size_t index) {
    return Inflate(index, fUnpackedSize, kMaxUnpackedSize);
}

std::string ZipReader::UnpackToCopy(std::size_t index) {
    return Inflate(index, fCheckedSize, kMaxCheckedSize);
}

std::string ZipReader::Inflate(std::size_t index, std::size_t& inflated, std::size_t limit) {
    zip_stat_t status;
    const ZipFile file = OpenEntry(fArchive.get(), index, status);
    CountEntry(status, inflated, limit);

    // Reading past the declared end verifies the checksum and exposes a size that was understated.
    std::string bytes(status.size, '\0');
    char surplus = 0;
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &surplus, 1) != 0)
        ThrowDamaged(status);
    fChecked.at(index) = true;
    return bytes;
}

std::string ZipReader::UnpackStart(std::size_t index, std::string_view until) {
    zip_stat_t status;
    const ZipFile file = OpenEntry(fArchive.get(), index, status);
    constexpr std::size_t kPieceSize = std::size_t{16} << 10;
    std::string bytes;
    for (std::size_t searched = 0; bytes.find(until, searched) == std::string::npos;) {
        searched = bytes.size() - std::min(bytes.size(), until.size());
        Count(kPieceSize, fUnpackedSize, kMaxUnpackedSize);
        bytes.resize(bytes.size() + kPieceSize);
        const zip_int64_t read = zip_fread(file.get(), bytes.data() + bytes.size() - kPieceSize, kPieceSize);
        if (read < 0) ThrowDamaged(status);
        // Only what the piece held counts.
        const std::size_t unread = kPieceSize - static_cast<std::size_t>(read);
        bytes.resize(bytes.size() - unread);
        fUnpackedSize -= unread;
        if (read == 0) break;
    }
    return bytes;
}

void ZipReader::Check(std::size_t index) {
    if (fChecked.at(index)) return;
    zip_stat_t status;
    const ZipFile file = OpenEntry(fArchive.get(), index, status);
    CountEntry(status, fCheckedSize, kMaxCheckedSize);

    // As in `Unpack`, but a piece at a time, since nothing is kept.
    constexpr std::size_t kPieceSize = std::size_t{64} << 10;
    std::string piece(kPieceSize, '\0');
    zip_uint64_t size = 0;
    for (zip_int64_t read = 0; (read = zip_fread(file.get(), piece.data(), piece.size())) != 0;) {
        if (read < 0 || (size += static_cast<zip_uint64_t>(read)) > status.size) ThrowDamaged(status);
    }
    if (size != status.size) ThrowDamaged(status);
    fChecked[index] = true;
}

ZipWriter::ZipWriter() : fOutput(zip_source_buffer_create(nullptr, 0, 0, nullptr)) {
    CheckWritten(fOutput != nullptr);
    fArchive.reset(zip_open_from_source(fOutput.get(), ZIP_TRUNCATE, nullptr));
    CheckWritten(fArchive != nullptr);
    zip_source_keep(fOutput.get());
}

void ZipWriter::Add(const std::string& name, std::string bytes) {
    const std::string& content = fContents.emplace_back(std::move(bytes));
    const std::size_t index = AddSource(name, zip_source_buffer(fArchive.get(), content.data(), content.size(), 0));
    CheckWritten(zip_set_file_compression(fArchive.get(), index, ZIP_CM_DEFLATE, kFastestDeflate) == 0);
}

void ZipWriter::Copy(const std::string& name, ZipReader& from, std::size_t index) {
    // libzip would pass on a damaged entry as it found it, and leave Excel or Word to offer a repair.
    from.Check(index);
    const std::size_t copy = AddSource(name, zip_source_zip(fArchive.get(), from.fArchive.get(), index, 0, 0, -1));

    // libzip would deflate an entry that was only stored, as pictures are.
    zip_stat_t status;
    if (zip_stat_index(from.fArchive.get(), index, 0, &status) == 0 && status.comp_method == ZIP_CM_STORE)
        CheckWritten(zip_set_file_compression(fArchive.get(), copy, ZIP_CM_STORE, 0) == 0);
}

std::string ZipWriter::Finish() && {
    CheckWritten(zip_close(fArchive.get()) == 0);
    std::ignore = fArchive.release();

    zip_stat_t status;
    CheckWritten(zip_source_stat(fOutput.get(), &status) == 0 && zip_source_open(fOutput.get()) == 0);
    std::string bytes(status.size, '\0');
    CheckWritten(zip_source_read(fOutput.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
    return bytes;
}

std::size_t ZipWriter::AddSource(const std::string& name, zip_source* source) {
    const zip_int64_t index = source ? zip_file_add(fArchive.get(), name.c_str(), source, ZIP_FL_ENC_GUESS) : -1;
    if (index < 0) zip_source_free(source);
    CheckWritten(index >= 0);
    return static_cast<std::size_t>(index);
}

}  // namespace tavolin
