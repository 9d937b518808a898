#include "office/ooxml/package.h"

#include <array>
#include <zlib.h>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <zip.h>

#include "office/ooxml/office_format.h"
#include "office/ooxml/relationships.h"
#include "office/ooxml/xml.h"
#include "office/ooxml/zip_archive.h"
#include "support/little_endian.h"

namespace tavolin {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kTypes = R"(<Types><Default Extension="XML" ContentType="application/xml"/>
    <Override PartName="/XL/Chain.xml" ContentType="chain"/></Types>)";

std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
    ZipWriter writer;
    writer.Add("[Content_Types].xml", kTypes);
    for (const auto& [name, bytes] : entries) writer.Add(name, bytes);
    return std::move(writer).Finish();
}

std::string RelationshipXml(const std::string& id, const std::string& kind, const std::string& target) {
    return "<p:Relationship Id='" + id + "' Type='http://purl.oclc.org/ooxml/officeDocument/relationships/" + kind +
           "' Target='" + target + "'/>";
}

Package Workbook() {
    const auto list = [](const std::string& xml) {
        return "<p:Relationships xmlns:p='p'>" + xml + "</p:Relationships>";
    };
    return Package(Zip({{"_rels/.rels", list(RelationshipXml("a", "officeDocument", "/xl/book.xml"))},
                        {"xl/_rels/book.xml.rels", list(RelationshipXml("rId3", "worksheet", "../Sheets/ark%201.xml") +
                                                        RelationshipXml("rId1", "calcChain", "chain.xml"))},
                        {"xl/book.xml", "<x:book xmlns:x='x'><x:a/><x:c> </x:c><x:ext/></x:book>"},
                        {"xl/chain.xml", "<chain/>"},
                        {"sheets/ark 1.xml", "<sheet  a = 'odd spacing' />"}}));
}

TEST(Package, SavesEditedEntriesAndLeavesTheOthersAsTheyWere) {
    Package package = Workbook();
    package.Xml("sheets/ark 1.xml");
    constexpr std::string_view kOrder[] = {"a", "b", "c", "d"};
    const pugi::xml_node book = package.Edit(MainEntry(package));
    EnsureChild(book, "d", kOrder);
    EnsureChild(book, "b", kOrder);
    EnsureChild(book, "a", kOrder);

    const Package saved(package.ToBytes());
    EXPECT_THAT(saved.Read("xl/book.xml"),
                HasSubstr(R"(<x:book xmlns:x="x"><x:a/><x:b/><x:c> </x:c><x:d/><x:ext/></x:book>)"));
    EXPECT_EQ(saved.Read(*RelatedEntry(saved, "xl/book.xml", "worksheet")), "<sheet  a = 'odd spacing' />");
}

TEST(Package, RefusesToCarryOverAnEntryThatItHasNotReadAndIsDamaged) {
    const std::string sound = Zip({{"broken.xml", std::string(1000, 'a')}, {"read.xml", "<a/>"}});
    // The name follows the local header and, 46 bytes after its start, the directory record.
    constexpr std::size_t kChecksumBeforeNameInDirectory = 46 - 16;
    const std::size_t data = sound.find("broken.xml") + std::string_view("broken.xml").size();
    const std::size_t checksum = sound.rfind("broken.xml") - kChecksumBeforeNameInDirectory;

    EXPECT_NO_THROW(Package(Package(sound).ToBytes()).Read("broken.xml"));
    for (const std::size_t at : {data + 4, checksum}) {
        std::string bytes = sound;
        bytes[at] ^= 0x55;
        Package package(bytes);
        package.Edit("read.xml");
        EXPECT_THAT([&] { package.ToBytes(); }, testing::ThrowsMessage<PackageError>("broken.xml er beskadiget"))
            << "A damaged byte at " << at;
    }
}

TEST(Package, AddsAndRemovesEntriesWithTheirRelationshipsAndContentTypes) {
    Package package = Workbook();
    const Relationship added =
        AddRelatedEntry(package, "xl/book.xml", "worksheet", "sheets/ark 1.xml", "sheet", "<s/>");
    RemoveRelatedEntries(package, "xl/book.xml", "calcChain");

    const Package saved(package.ToBytes());
    EXPECT_EQ(added.Id, "rId4");
    EXPECT_EQ(FindRelationship(saved, "xl/book.xml", added.Id)->Target, "sheets/ark 2.xml");
    EXPECT_THAT(added.Type, HasSubstr("purl.oclc.org"));
    EXPECT_EQ(saved.ContentType(added.Target), "sheet");
    EXPECT_EQ(saved.ContentType("xl/book.xml"), "application/xml");
    EXPECT_FALSE(saved.Has("xl/chain.xml"));
    EXPECT_EQ(Relationships(saved, "xl/book.xml").size(), 2U);
    EXPECT_THAT(saved.Read("[Content_Types].xml"), Not(HasSubstr("chain")));
}

TEST(Package, RefusesDamagedAndHostileFiles) {
    const auto parse = [](std::string bytes) { Package(std::move(bytes)).Xml("a.xml"); };
    const std::string good = Zip({{"a.xml", "<a>" + std::string(5000, 'x') + "</a>"}});
    const auto withDeclaredSize = [&](std::string_view size) {
        constexpr std::size_t kSizeInDirectoryRecord = 24;
        return std::string(good).replace(good.rfind("PK\1\2") + kSizeInDirectoryRecord, size.size(), size);
    };

    EXPECT_NO_THROW(parse(good));
    EXPECT_THROW(parse(""), PackageError);
    EXPECT_THROW(parse(good.substr(0, good.size() / 2)), PackageError);
    EXPECT_THROW(parse(Zip({})), PackageError);
    EXPECT_THROW(parse(Zip({{"a.xml", "<a>"}})), PackageError);
    EXPECT_THROW(parse(Zip({{"a.xml", "<a/>"}, {"A.xml", "<a/>"}})), PackageError);
    EXPECT_THROW(parse(Zip({{"a.xml", "<!DOCTYPE a [<!ENTITY b 'c'>]><a>&b;</a>"}})), PackageError);
    EXPECT_THROW(parse(withDeclaredSize("\xFF\xFF\xFF\x7F")), PackageError);
    EXPECT_THROW(Package(withDeclaredSize("\1\1")).Read("a.xml"), PackageError);
}

constexpr const char* kDamaged = "Filen er beskadiget eller ikke en Office-fil";

TEST(Package, RefusesNamesThatLeadOutOfItsFolder) {
    const struct {
        const char* Name;
        bool Sound;
    } kNames[] = {
        {"xl/worksheets/sheet1.xml", true},
        {"a..b", true},
        {"xl/..a/b../c.xml", true},
        {"./docProps/app.xml", true},
        {"xl/c:d.xml", true},
        {"../../x", false},
        {"/tmp/x", false},
        {"C:/x", false},
        {"c:x", false},
        {"..\\x", false},
        {"xl/../../x", false},
        {"xl\\..\\x", false},
        {"\\x", false},
        {"%2e%2E/x", false},
        {"xl/..", false},
        {"../", false},
    };
    for (const auto& [name, sound] : kNames) {
        const std::string bytes = Zip({{name, "<a/>"}});
        if (sound) {
            EXPECT_EQ(Package(bytes).Read(name), "<a/>") << name;
        } else {
            EXPECT_THAT([&] { Package{bytes}; }, testing::ThrowsMessage<PackageError>(kDamaged)) << name;
        }
    }
}

TEST(Package, TakesAFlippedSizeOrLengthForDamageAndNotForSize) {
    const std::string sound =
        Zip({{"a.xml", "<a>" + std::string(5000, 'x') + "</a>"}, {"b.xml", std::string(80, 'b')}});
    constexpr std::size_t kNameInLocalHeader = 30;
    constexpr std::size_t kNameInRecord = 46;
    const std::size_t header = sound.find("a.xml") - kNameInLocalHeader;
    const std::size_t record = sound.rfind("a.xml") - kNameInRecord;
    const struct {
        const char* Field;
        std::size_t At;
        char Flip;
        const char* Message;
    } kFlips[] = {
        {"the declared size", record + 27, 0x40, "a.xml er beskadiget"},
        {"the packed size", record + 23, 0x01, kDamaged},
        {"the length of the name", header + 26, 0x20, kDamaged},
        {"the length of the extra field", header + 28, 0x20, kDamaged},
    };
    for (const auto& [field, at, flip, message] : kFlips) {
        std::string bytes = sound;
        bytes[at] ^= flip;
        EXPECT_THAT([&] { Package(bytes).ToBytes(); }, testing::ThrowsMessage<PackageError>(message)) << field;
    }
}

/// A zip bomb: the directory records of all entries but the types point at the data of the first.
std::string SharedDataZip(int entries) {
    constexpr std::size_t kNameInRecord = 46;
    constexpr std::size_t kEntriesInEndRecord = 8;
    constexpr std::size_t kDirectorySizeInEndRecord = 12;
    const std::string sound = Zip({{"a000.xml", std::string(std::size_t{16} << 20, '\0')}});
    const std::size_t end = sound.rfind("PK\5\6");
    const std::size_t record = sound.rfind("PK\1\2");
    const std::size_t directory = sound.rfind("PK\1\2", record - 1);

    std::string bytes = sound.substr(0, end);
    for (int entry = 1; entry < entries; ++entry)
        bytes += sound.substr(record, end - record).replace(kNameInRecord, 4, fmt::format("a{:03}", entry));
    std::string endRecord = sound.substr(end);
    const auto put = [&](std::size_t at, std::size_t value, std::size_t size) {
        for (std::size_t byte = 0; byte < size; ++byte) endRecord[at + byte] = static_cast<char>(value >> (8 * byte));
    };
    put(kEntriesInEndRecord, entries + 1, 2);
    put(kEntriesInEndRecord + 2, entries + 1, 2);
    put(kDirectorySizeInEndRecord, bytes.size() - directory, 4);
    return bytes + endRecord;
}

TEST(Package, RefusesEntriesThatShareTheirData) {
    const std::string bomb = SharedDataZip(200);
    EXPECT_THAT([&] { Package(bomb).ToBytes(); },
                testing::ThrowsMessage<PackageError>("Filen er for stor til at blive pakket ud"));
    EXPECT_EQ(Package(SharedDataZip(1)).Read("a000.xml").size(), std::size_t{16} << 20);

    // libzip reads an entry whose header has lost its signature as well.
    constexpr std::size_t kNameInLocalHeader = 30;
    std::string unmarked = bomb;
    unmarked.replace(unmarked.find("a000.xml") - kNameInLocalHeader, 4, "XXXX");
    EXPECT_THAT([&] { Package{unmarked}; },
                testing::ThrowsMessage<PackageError>("Filen er for stor til at blive pakket ud"));
}

/// An entry written byte by byte, whose directory record may point at the data of the entry before it.
struct RawEntry {
    std::string Name;
    std::string Packed;
    std::uint32_t Checksum = 0;
    std::uint64_t Size = 0;
    bool SharesData = false;
    std::string Extra;  ///< Extra fields, in the local header and the directory record alike.
    std::uint16_t Method = Z_DEFLATED;
};

/// `times` copies of `piece`, deflated. Each copy is flushed whole, so the packed data is one copy's repeated.
RawEntry Deflated(std::string name, std::string_view piece, std::size_t times) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    const auto deflate = [&](std::string_view bytes, int flush) {
        std::string packed(deflateBound(&stream, bytes.size()) + 64, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        stream.avail_in = static_cast<uInt>(bytes.size());
        stream.next_out = reinterpret_cast<Bytef*>(packed.data());
        stream.avail_out = static_cast<uInt>(packed.size());
        EXPECT_NE(::deflate(&stream, flush), Z_STREAM_ERROR);
        packed.resize(packed.size() - stream.avail_out);
        return packed;
    };
    const std::string first = deflate(piece, Z_FULL_FLUSH);
    const std::string each = deflate(piece, Z_FULL_FLUSH);
    RawEntry entry{.Name = std::move(name), .Packed = first, .Size = piece.size() * times};
    entry.Packed.reserve(first.size() + each.size() * times);
    for (std::size_t copy = 1; copy < times; ++copy) entry.Packed += each;
    entry.Packed += deflate({}, Z_FINISH);
    deflateEnd(&stream);

    const uLong once = crc32(0, reinterpret_cast<const Bytef*>(piece.data()), static_cast<uInt>(piece.size()));
    uLong checksum = 0;
    for (std::size_t copy = 0; copy < times; ++copy) checksum = crc32_combine(checksum, once, std::ssize(piece));
    entry.Checksum = static_cast<std::uint32_t>(checksum);
    return entry;
}

/// An entry whose content is stored as it is.
RawEntry Stored(std::string name, std::string content) {
    const auto checksum = crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size()));
    return {.Name = std::move(name),
            .Packed = content,
            .Checksum = static_cast<std::uint32_t>(checksum),
            .Size = content.size(),
            .Method = 0};
}

/// An archive of the entries, with the records of the 64-bit format when `wide`.
std::string RawZip(const std::vector<RawEntry>& entries, bool wide) {
    std::string bytes;
    const auto put = [&](std::uint64_t value, std::size_t size) { PutLittleEndian(bytes, value, size); };
    constexpr std::uint64_t kInWideRecord = 0xFFFFFFFF;
    const std::uint64_t version = wide ? 45 : 20;
    std::vector<std::uint64_t> headers;
    for (const RawEntry& entry : entries) {
        if (entry.SharesData) {
            headers.push_back(headers.back());
            continue;
        }
        headers.push_back(bytes.size());
        bytes += "PK\3\4";
        put(version, 2), put(0, 2), put(entry.Method, 2), put(0, 2), put(0x21, 2);
        put(entry.Checksum, 4), put(entry.Packed.size(), 4), put(entry.Size, 4);
        put(entry.Name.size(), 2), put(entry.Extra.size(), 2);
        bytes += entry.Name + entry.Extra + entry.Packed;
    }
    const std::uint64_t directory = bytes.size();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const RawEntry& entry = entries[index];
        bytes += "PK\1\2";
        put(version, 2), put(version, 2), put(0, 2), put(entry.Method, 2), put(0, 2), put(0x21, 2);
        put(entry.Checksum, 4);
        put(wide ? kInWideRecord : entry.Packed.size(), 4), put(wide ? kInWideRecord : entry.Size, 4);
        put(entry.Name.size(), 2), put(entry.Extra.size() + (wide ? 28 : 0), 2), put(0, 2), put(0, 2), put(0, 2);
        put(0, 4), put(wide ? kInWideRecord : headers[index], 4);
        bytes += entry.Name + entry.Extra;
        if (wide) put(1, 2), put(24, 2), put(entry.Size, 8), put(entry.Packed.size(), 8), put(headers[index], 8);
    }
    const std::uint64_t end = bytes.size();
    if (wide) {
        bytes += "PK\6\6";
        put(44, 8), put(version, 2), put(version, 2), put(0, 4), put(0, 4);
        put(entries.size(), 8), put(entries.size(), 8), put(end - directory, 8), put(directory, 8);
        bytes += "PK\6\7";
        put(0, 4), put(end, 8), put(1, 4);
    }
    bytes += "PK\5\6";
    put(0, 2), put(0, 2), put(wide ? 0xFFFF : entries.size(), 2), put(wide ? 0xFFFF : entries.size(), 2);
    put(end - directory, 4), put(wide ? kInWideRecord : directory, 4), put(0, 2);
    return bytes;
}

TEST(Package, RefusesToCheckMoreThanALimit) {
    const std::string zeros(std::size_t{1} << 20, '\0');
    const auto archive = [&](int entries, std::size_t megabytes, bool shared, bool wide) {
        std::vector<RawEntry> all = {Deflated("[Content_Types].xml", kTypes, 1)};
        const RawEntry run = Deflated("", zeros, megabytes);
        for (int entry = 0; entry < entries; ++entry) {
            all.push_back(run);
            all.back().Name = fmt::format("a{:03}.xml", entry);
            all.back().SharesData = shared && entry > 0;
        }
        return RawZip(all, wide);
    };
    // Ten entries that each pack a gigabyte of zeros into a megabyte are refused when they are checked, and entries
    // that share one run of them as soon as they are opened.
    constexpr const char* kTooLarge = "Filen er for stor til at blive pakket ud";
    for (const bool wide : {false, true}) {
        const std::string unshared = archive(10, 1024, false, wide);
        EXPECT_THAT([&] { Package(unshared).ToBytes(); }, testing::ThrowsMessage<PackageError>(kTooLarge)) << wide;
        const std::string shared = archive(200, 16, true, wide);
        EXPECT_THAT([&] { Package{shared}; }, testing::ThrowsMessage<PackageError>(kTooLarge)) << wide;
    }

    // What is only copied is checked beyond what may be read.
    EXPECT_TRUE(Package(Package(archive(2, 200, false, false)).ToBytes()).Has("a001.xml"));
    const Package wide(Package(archive(2, 1, false, true)).ToBytes());
    EXPECT_EQ(wide.Read("a001.xml"), zeros);
}

/// An entry that an extra field names `unicodeName` besides the name in its header, as some programs read it.
RawEntry WithUnicodeName(std::string name, std::string_view unicodeName, std::string_view content) {
    RawEntry entry = Deflated(std::move(name), content, 1);
    const auto put = [&](std::uint64_t value, std::size_t size) { PutLittleEndian(entry.Extra, value, size); };
    // The field holds the checksum of the header's name, which it stands for.
    put(0x7075, 2), put(5 + unicodeName.size(), 2), put(1, 1);
    put(crc32(0, reinterpret_cast<const Bytef*>(entry.Name.data()), static_cast<uInt>(entry.Name.size())), 4);
    entry.Extra += unicodeName;
    return entry;
}

/// The names as libzip gives them, which is how the programs that apply a Unicode name read an archive.
std::vector<std::string> NamesWithUnicodeNames(const std::string& bytes) {
    zip_source* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    const std::unique_ptr<zip, ZipRelease> archive(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    std::vector<std::string> names;
    for (zip_int64_t index = 0; archive && index < zip_get_num_entries(archive.get(), 0); ++index)
        names.emplace_back(zip_get_name(archive.get(), static_cast<zip_uint64_t>(index), 0));
    return names;
}

TEST(Package, ReadsAndSavesEveryEntryByTheNameInItsHeader) {
    const RawEntry types = Deflated("[Content_Types].xml", kTypes, 1);
    Package package(RawZip({types, WithUnicodeName("a.xml", "b.xml", "<a/>"), WithUnicodeName("b.xml", "a.xml", "<b/>"),
                            WithUnicodeName("c.xml", "c.xml", "<c/>")},
                           false));
    EXPECT_EQ(package.Read("a.xml"), "<a/>");
    EXPECT_EQ(package.Read("b.xml"), "<b/>");

    // The entries that are copied keep their names, and none of them is given another one.
    package.Edit("c.xml").append_child("d");
    const std::string saved = package.ToBytes();
    EXPECT_THAT(NamesWithUnicodeNames(saved), testing::ElementsAre("[Content_Types].xml", "a.xml", "b.xml", "c.xml"));
    EXPECT_EQ(Package(saved).Read("a.xml"), "<a/>");
    EXPECT_THAT(Package(saved).Read("c.xml"), HasSubstr("<c><d/></c>"));

    // Another program would unpack this one out of its folder.
    const std::string leadsOut = RawZip({types, WithUnicodeName("../a.xml", "a.xml", "<a/>")}, false);
    EXPECT_THAT([&] { Package{leadsOut}; }, testing::ThrowsMessage<PackageError>(kDamaged));
}

/// An end record for a directory of `count` records that starts at `start`, on the given disk.
std::string EndRecord(std::uint64_t count, std::uint64_t size, std::uint64_t start, std::uint64_t disk = 0) {
    std::string bytes = "PK\5\6";
    const auto put = [&](std::uint64_t value, std::size_t size) { PutLittleEndian(bytes, value, size); };
    put(disk, 2), put(disk, 2), put(count, 2), put(count, 2), put(size, 4), put(start, 4), put(0, 2);
    return bytes;
}

/// A file in which libzip reads a.xml from other data than the directory behind the last end record names, though
/// the two directories agree in every name, size and checksum.
std::string ZipWithHiddenData() {
    const RawEntry types = Deflated("[Content_Types].xml", kTypes, 1);
    const RawEntry shown = Stored("a.xml", "<a>Navn</a>");
    RawEntry hidden = shown;
    // Adding the checksum's polynomial to any five bytes keeps the checksum.
    constexpr std::array<unsigned char, 5> kPolynomial = {0x41, 0x06, 0x71, 0xDB, 0x01};
    for (std::size_t byte = 0; byte < kPolynomial.size(); ++byte) hidden.Packed[3 + byte] ^= kPolynomial[byte];
    const std::string real = RawZip({types, shown}, false);
    const std::string other = RawZip({types, hidden}, false);
    const std::size_t directory = real.find("PK\1\2");
    const std::size_t end = real.rfind("PK\5\6");
    constexpr std::size_t kLocalHeaderSize = 30;
    const std::size_t header = directory - kLocalHeaderSize - shown.Name.size() - shown.Packed.size();

    // The other directory, which libzip takes, points at a second header; the last end record is on another disk.
    std::string otherDirectory = other.substr(directory, end - directory);
    constexpr std::size_t kHeaderInRecord = 42;
    constexpr std::size_t kNameInRecord = 46;
    for (std::size_t byte = 0; byte < 4; ++byte)
        otherDirectory[otherDirectory.rfind("a.xml") - kNameInRecord + kHeaderInRecord + byte] =
            static_cast<char>(directory >> (8 * byte));
    std::string bytes = real.substr(0, directory) + other.substr(header, directory - header);
    bytes += otherDirectory + EndRecord(2, otherDirectory.size(), bytes.size());
    const std::size_t last = bytes.size();
    return bytes + real.substr(directory, end - directory) + EndRecord(2, end - directory, last, 1);
}

TEST(Package, RefusesAFileThatShowsLibzipAnotherDirectoryThanTheOneChecked) {
    const std::vector<RawEntry> entries = {Deflated("[Content_Types].xml", kTypes, 1),
                                           WithUnicodeName("a.xml", "b.xml", "<a/>"),
                                           WithUnicodeName("b.xml", "a.xml", "<b/>")};
    const std::string swapped = RawZip(entries, false);
    const std::size_t directory = swapped.find("PK\1\2");
    const std::size_t end = swapped.rfind("PK\5\6");
    const std::string copy = swapped.substr(directory, end - directory);
    const std::string wide = RawZip(entries, true);
    const std::string bomb = SharedDataZip(200);

    // Alone, the swapped names are passed over.
    EXPECT_EQ(Package(swapped).Read("a.xml"), "<a/>");

    const struct {
        const char* Case;
        std::string Bytes;
        bool Swapped;  ///< Whether libzip alone reads the entries by their swapped names.
    } kFiles[] = {
        {"one more end record after the real one", swapped + EndRecord(0, 0, 0), true},
        {"an end record inside the comment", swapped.substr(0, swapped.size() - 2) + "\x16" + '\0' + EndRecord(0, 0, 0),
         true},
        {"a copy of the directory behind an end record that libzip refuses",
         swapped + copy + EndRecord(entries.size(), copy.size(), swapped.size(), 1), true},
        {"a locator before the end record", wide.substr(0, wide.rfind("PK\5\6")) + EndRecord(0, 0, 0), true},
        {"shared data with an end record after it that libzip refuses", bomb + EndRecord(0, 0, 0, 1), false},
        {"a directory alike in names, sizes and checksums that points at other data", ZipWithHiddenData(), false},
    };
    for (const auto& [name, bytes, swappedNames] : kFiles) {
        if (swappedNames) {
            EXPECT_THAT(NamesWithUnicodeNames(bytes), testing::ElementsAre("[Content_Types].xml", "b.xml", "a.xml"))
                << name;
        }
        EXPECT_THAT([&] { Package{bytes}; }, testing::ThrowsMessage<PackageError>(kDamaged)) << name;
    }
}

TEST(Package, OpensAPackageThatHoldsAnotherOneStored) {
    // The end record of the one inside stands in the data of the one outside, near its own end record.
    const std::string inner = Zip({{"a.xml", "<a/>"}});
    const std::string outer =
        RawZip({Deflated("[Content_Types].xml", kTypes, 1), Stored("word/embeddings/book.xlsx", inner)}, false);

    Package package(outer);
    EXPECT_EQ(package.Read("word/embeddings/book.xlsx"), inner);
    const Package saved(package.ToBytes());
    EXPECT_EQ(Package(saved.Read("word/embeddings/book.xlsx")).Read("a.xml"), "<a/>");
}

TEST(OfficeFormat, IsToldByTheSignature) {
    EXPECT_EQ(DetectOfficeFormat(Package().ToBytes()), OfficeFormat::Package);
    EXPECT_EQ(DetectOfficeFormat("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1..."), OfficeFormat::Legacy);
    EXPECT_EQ(DetectOfficeFormat("PK"), OfficeFormat::Unknown);
}

}  // namespace
}  // namespace tavolin
