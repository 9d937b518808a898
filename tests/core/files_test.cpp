#include <gtest/gtest.h>

#include "core/encoding.h"
#include "core/files/file_replacement.h"
#include "core/files/paths.h"
#include "core/files/read_file.h"
#include "core/files/write_file.h"
#include "support/errors.h"
#include "support/test_files.h"

namespace tavolin {
namespace {

namespace fs = std::filesystem;
using Mode = TTavoWin32File::Mode;

TEST(DiskFile, AFailedSeekTransfersNothingAndStays) {
    const PrivateFolder folder;
    TTavoWin32File file(WriteTestFile(folder / "a", "abc"));
    EXPECT_FALSE(file.Seek(0));
    EXPECT_NE(file.LastError(), 0);
    ASSERT_TRUE(file.Open(Mode::Append));

    TTavoDiskFile disk(file);
    disk.Write("");
    disk.Write("d");
    disk.WriteAt(1, "X");
    EXPECT_FALSE(disk.HasError());
    disk.WriteAt(-5, "Y");
    disk.WriteAt(0, "Z");
    EXPECT_TRUE(disk.HasError());
    EXPECT_EQ(ReadTestFile(folder / "a"), "aXcd");
}

TEST(MemoryFile, OnlyAReadableFileLoads) {
    const PrivateFolder folder;
    EXPECT_EQ(TTavoMemoryFile::Load(WriteTestFile(folder / "a", "abc")).Bytes(), "abc");
    EXPECT_EQ(Raised([&] { TTavoMemoryFile::Load(folder / "b"); }).Index(), Error::Resource);
    EXPECT_EQ(Raised([&] { TTavoMemoryFile::Load(folder.Path()); }).Index(), Error::Resource);
}

TEST(ReadFile, ReadsAndSeeksAcrossItsBuffer) {
    auto file = TTavoMemoryFile::FromBytes("a\bcdefg\r\nae");
    EReadFile reader(file, 4);
    EXPECT_EQ(reader.ReadLine(3), "a\bc");
    EXPECT_EQ(reader.ReadLine(3), "");
    EXPECT_EQ(reader.ReadEscapedChar(), '\xE6');
    EXPECT_FALSE(reader.PastEnd());

    EXPECT_EQ(reader.ReadByte(), 0);
    EXPECT_TRUE(reader.PastEnd());
    EXPECT_FALSE(reader.HasError());
    EXPECT_EQ(reader.Tell(), 11);

    for (const auto& [position, byte] : {std::pair(3, 'd'), {5, 'f'}, {0, 'a'}, {4, 'e'}}) {
        reader.Seek(position);
        EXPECT_EQ(reader.ReadByte(), byte);
        EXPECT_EQ(reader.Tell(), position + 1);
    }
    EXPECT_FALSE(reader.PastEnd());
}

TEST(ReadFile, AReadErrorIsNotAMereEnd) {
    TTavoWin32File closed;
    TTavoDiskFile disk(closed);
    EReadFile reader(disk);
    EXPECT_EQ(reader.ReadByte(), 0);
    EXPECT_TRUE(reader.HasError());
}

TEST(WriteFile, EscapesOnlyWhatCanBeReadBack) {
    StringFile file;
    EWriteFile writer(file, 4);
    writer.WriteEscaped("#æ€–’"_dk);
    writer.WriteByte('!');
    writer.Flush();
    EXPECT_EQ(file.Bytes, "#Nb#ae€–#/6!"_dk);

    file.Capacity = file.Bytes.size();
    writer.WriteString("x");
    writer.Flush();
    EXPECT_TRUE(writer.HasError());
}

TEST(FileReplacement, FollowsLinksAndKeepsPermissions) {
    const PrivateFolder folder;
    const fs::path target = WriteTestFile(folder / "real/a.tvk", "old");
    const auto permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write;
    fs::permissions(target, permissions);
    fs::create_symlink("real/a.tvk", folder / "link.tvk");

    EXPECT_FALSE(ReplaceFile(folder / "link.tvk", "new"));
    EXPECT_TRUE(fs::is_symlink(folder / "link.tvk"));
    EXPECT_EQ(ReadTestFile(target), "new");
    EXPECT_EQ(fs::status(target).permissions(), permissions);
}

TEST(FileReplacement, LeavesTheTargetUnlessCommitted) {
    const PrivateFolder folder;
    const fs::path target = WriteTestFile(folder / "a.tvk", "old");
    {
        FileReplacement abandoned(target);
        ASSERT_FALSE(abandoned.Begin());
        ASSERT_TRUE(abandoned.File().Write("new"));
    }
    fs::permissions(target, fs::perms::owner_read);
    EXPECT_EQ(ReplaceFile(target, "new"), std::errc::permission_denied);
    EXPECT_EQ(ReplaceFile(folder.Path(), "new"), std::errc::is_a_directory);
    EXPECT_EQ(ReplaceFile(folder / "gone/a.tvk", "new"), std::errc::no_such_file_or_directory);

    EXPECT_EQ(ReadTestFile(target), "old");
    EXPECT_EQ(NamesInFolder(folder.Path()), std::vector<std::string>{"a.tvk"});
}

TEST(Paths, NamesFromDataFilesMatchExactlyFirstAndThenWithoutCase) {
    const PrivateFolder folder;
    const fs::path upper = WriteTestFile(folder / "DATA/ÅR.XML", "");
    const fs::path lower = WriteTestFile(folder / "DATA/år.xml", "");
    EXPECT_EQ(MatchPath(folder.Path(), PathFromText("Data\\år.xml"_dk)), lower);
    EXPECT_EQ(MatchPath(folder.Path(), "data/År.xml"), upper);
    EXPECT_EQ(MatchPath(folder.Path(), "data/Ny/x"), folder / "DATA/Ny/x");
    EXPECT_EQ(FileNamePart("C:..\\a/b.wmf"), "b.wmf");
}

TEST(Paths, ANameThatIsNotUtf8ShowsItsBytesAsWindows1252) {
    const struct {
        const char* Native;
        std::string Shown;
    } kNames[] = {
        {"/sager/sag\xE6.tvk", "/sager/sagæ.tvk"_dk},
        {"sag\xC3\xA6 \xE2\x82\xAC", "sagæ €"_dk},
        {"a\x80"
         "b\xC3",
         "a€bÃ"_dk},
        {"\xE6\xA6\x41", "æ¦A"_dk},
        {"\xEF\xBF\xBD \xE2\x82", "? â‚"_dk},
        {"\xF0\x9F\x98\x80", "?"},
    };
    for (const auto& [native, shown] : kNames) EXPECT_EQ(PathText(native), shown) << native;
}

}  // namespace
}  // namespace tavolin
