#include <algorithm>
#include <chrono>
#include <thread>
#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "core/files/file_replacement.h"
#include "core/files/paths.h"
#include "core/files/read_file.h"
#include "core/files/write_file.h"
#include "support/child_process.h"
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

TEST(FileReplacement, PutsNothingInPlaceThatTookItsNameMeanwhile) {
    const PrivateFolder folder;
    const fs::path target = WriteTestFile(folder / "a.tvk", "old");
    {
        FileReplacement replacement(target);
        ASSERT_FALSE(replacement.Begin());
        ASSERT_TRUE(replacement.File().Write("new"));
        // As appending by name does after someone removed the file.
        const fs::path temporary = replacement.File().GetFileName();
        fs::remove(temporary);
        WriteTestFile(temporary, "notes");
        EXPECT_EQ(replacement.Commit().value(), ESTALE);
        EXPECT_FALSE(replacement.Written());
    }
    EXPECT_EQ(ReadTestFile(target), "old");
    EXPECT_EQ(NamesInFolder(folder.Path()), std::vector<std::string>{"a.tvk"});

    FileReplacement replacement(target);
    ASSERT_FALSE(replacement.Begin());
    ASSERT_TRUE(replacement.File().Write("new"));
    ASSERT_FALSE(replacement.Commit());
    EXPECT_EQ(replacement.Written(), StampOf(target));
}

TEST(FileReplacement, PutsNothingInPlaceOfATargetThatIsNoLongerAsRequired) {
    const PrivateFolder folder;
    const fs::path target = WriteTestFile(folder / "a.tvk", "old");
    FileReplacement replacement(target);
    ASSERT_FALSE(replacement.Begin());
    ASSERT_TRUE(replacement.File().Write("new"));
    replacement.RequireTarget(StampOf(target));
    ASSERT_FALSE(ReplaceFile(target, "theirs"));
    EXPECT_EQ(replacement.Commit(), FileReplacement::TargetChanged());
    EXPECT_EQ(ReadTestFile(target), "theirs");

    // Once whoever asked agrees to replace theirs.
    replacement.RequireTarget(StampOf(target));
    ASSERT_FALSE(replacement.Commit());
    EXPECT_EQ(ReadTestFile(target), "new");
    EXPECT_EQ(NamesInFolder(folder.Path()), std::vector<std::string>{"a.tvk"});

    FileReplacement into(folder / "b.tvk");
    ASSERT_FALSE(into.Begin());
    into.RequireTarget(std::nullopt);
    WriteTestFile(folder / "b.tvk", "theirs");
    EXPECT_EQ(into.Commit(), FileReplacement::TargetChanged());
}

TEST(FolderLock, WaitsForAnotherProcessOnlyWhileThatLivesAndLeavesNothing) {
    using namespace std::chrono_literals;
    const PrivateFolder folder;
    const fs::path file = WriteTestFile(folder / "real/a.tvk", "data");
    fs::create_symlink("real/a.tvk", folder / "link.tvk");
    {
        // The process itself holds the lock, as a save does.
        ChildProcess other({"sh", "-c", "exec 9<\"$0\" && flock 9 && exec sleep 600", (folder / "real").native()});
        // A lock that another process cannot hold would otherwise keep the test waiting for as long as it sleeps.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (FolderLock(file).Lock(0ms)) {
            ASSERT_FALSE(other.HasEnded());
            ASSERT_TRUE(std::chrono::steady_clock::now() < deadline) << "The other process's lock is never seen";
            std::this_thread::sleep_for(1ms);
        }
        // Through a link to the file, the folder of the file itself is locked.
        EXPECT_FALSE(FolderLock(folder / "link.tvk").Lock(20ms));
        EXPECT_TRUE(FolderLock(folder / "other.tvk").Lock(0ms));
        // When it ends.
    }
    FolderLock lock(file);
    EXPECT_TRUE(lock.Lock(0ms));
    EXPECT_FALSE(FolderLock(file).Lock(0ms));
    lock.Unlock();
    EXPECT_TRUE(FolderLock(file).Lock(0ms));
    EXPECT_EQ(NamesInFolder(folder / "real"), std::vector<std::string>{"a.tvk"});

    // A folder that cannot be locked does not stop a save.
    EXPECT_TRUE(FolderLock(folder / "gone/a.tvk").Lock(0ms));
}

/// A process that has ended. Its number is free for a while.
pid_t EndedProcess() {
    ChildProcess ended({"true"});
    EXPECT_TRUE(ended.Succeeded());
    return ended.Id();
}

std::string TemporaryName(pid_t process, int attempt) {
    return fmt::format(".tavolin-{}-{}.tmp", process, attempt);
}

TEST(LeftoverTemporaryFiles, OnlyTheRegularFilesOfEndedSavesGo) {
    const PrivateFolder folder;
    const fs::path target = WriteTestFile(folder / "real" / "a.tvk", "data");
    const ChildProcess living({"sleep", "600"});
    const pid_t ended = EndedProcess();

    std::vector<std::string> kept = {"a.tvk", TemporaryName(living.Id(), 0), TemporaryName(getpid(), 0)};
    // Names that a save never gives, with the number of the ended process for {}.
    for (const char* name :
         {".{}-0.tmp", "tavolin-{}-0.tmp", ".Tavolin-{}-0.tmp", ".tavolin-{}-0.tmp~", ".tavolin-{}.tmp",
          ".tavolin--0.tmp", ".tavolin-0-0.tmp", ".tavolin-0{}-0.tmp", ".tavolin-+{}-0.tmp", ".tavolin-{}-01.tmp",
          ".tavolin-{}--1.tmp", ".tavolin-{}-0-1.tmp", ".tavolin-{}-.tmp", ".tavolin-99999999999{}-0.tmp"}) {
        kept.push_back(fmt::format(fmt::runtime(name), ended));
    }
    for (const std::string& name : kept) {
        if (name != "a.tvk") WriteTestFile(folder / "real" / name, "part");
    }
    // Neither a link nor a folder is what a save leaves.
    kept.push_back(TemporaryName(ended, 1));
    fs::create_symlink("a.tvk", folder / "real" / kept.back());
    kept.push_back(TemporaryName(ended, 2));
    fs::create_directory(folder / "real" / kept.back());

    WriteTestFile(folder / "real" / TemporaryName(ended, 0), "part");
    WriteTestFile(folder / "real" / TemporaryName(ended, 17), "part");
    // Under this process's number, but written before it started.
    const fs::path reused = WriteTestFile(folder / "real" / TemporaryName(getpid(), 3), "part");
    fs::last_write_time(reused, fs::last_write_time(reused) - std::chrono::days(1));

    // Through a link to the file, as a save through it leaves them beside the file itself.
    fs::create_symlink("real/a.tvk", folder / "link.tvk");
    RemoveLeftoverTemporaryFiles(folder / "link.tvk");
    std::ranges::sort(kept);
    EXPECT_EQ(NamesInFolder(folder / "real"), kept);
    EXPECT_EQ(ReadTestFile(target), "data");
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

TEST(FileFailure, OnlyACauseThatTheProgramGivesIsShownAsAFaultWithItsCode) {
    const fs::path file = "/mappe/Hansen.tvk";
    const auto raise = [&](int systemError) {
        RaiseNotWritten(Error::Write, "Ikke gemt", file, systemError, "Skriver", "TTavoDoc::DoSaveDoc");
    };
    for (const int cause : {ENOTDIR, EROFS, EDQUOT, ENOSPC, EIO, EAGAIN, ENOTCONN, ENOMEDIUM, EREMOTEIO}) {
        EXPECT_THROW(raise(cause), EPlainFailure) << cause;
    }
    try {
        raise(EBADF);
    } catch (const EPlainFailure&) {
        ADD_FAILURE() << "A closed descriptor is the program's fault";
    } catch (const ETavoExcpt& failure) {
        EXPECT_EQ(failure.Message(), "Ikke gemt\n/mappe/Hansen.tvk kunne ikke skrives: " +
                                         FromUtf8(std::system_category().message(EBADF)) +
                                         fmt::format("\nFejlkode = {}\nSkriver", EBADF));
        EXPECT_EQ(failure.ExtraText(), "TTavoDoc::DoSaveDoc");
    }
    EXPECT_EQ(NotWrittenText(file, ENOENT), "/mappe/Hansen.tvk kunne ikke skrives: Mappen findes ikke");
    EXPECT_EQ(NotReadText(file, ENOENT), "/mappe/Hansen.tvk kunne ikke læses: Filen findes ikke"_dk);
}

}  // namespace
}  // namespace tavolin
