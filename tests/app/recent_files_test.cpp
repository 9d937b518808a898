#include "app/recent_files.h"

#include <gmock/gmock.h>

#include "support/memory_settings.h"
#include "support/test_files.h"

namespace tavolin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RecentFiles : testing::Test {
    std::filesystem::path File(const char* name) const { return WriteTestFile(Folder / name, ""); }
    void Load(TTavoHistoryList& list) {
        CheckedReading reading(Stored);
        list.Load(reading);
    }

    PrivateFolder Folder;
    MemorySettings Stored;
};

TEST_F(RecentFiles, KeepsTheNewestFilesThatExist) {
    TTavoHistoryList list(Stored);
    Load(list);
    for (const char* name : {"a", "b", "c", "d", "e"}) list.AddFile(File(name));
    list.AddFile(Folder / "gone");
    list.AddFile({});
    list.RemoveFile(Folder / "./d");
    list.RemoveFile(Folder / "C");
    EXPECT_THAT(list.Files(), ElementsAre(Folder / "e", Folder / "c", Folder / "b"));

    list.SetOptions({.MaxLength = 0});
    EXPECT_THAT(list.Files(), ElementsAre(Folder / "e"));
}

TEST_F(RecentFiles, PacksTheStoredListAndLeavesNothingStaleBehind) {
    Stored.WritePath("", "Fil0", Folder / "gone");
    Stored.WritePath("", "Fil1", File("a"));
    Stored.WritePath("", "Fil2", File("b"));
    Stored.WritePath("", "Fil3", File("a"));
    Stored.WritePath("", "Fil4", File("beyond"));
    TTavoHistoryList list(Stored);
    Load(list);
    EXPECT_THAT(list.Files(), ElementsAre(Folder / "a", Folder / "b"));

    list.RemoveFile(Folder / "a");
    list.SetOptions({.MaxLength = 2, .ShowPath = false});
    list.Save();
    EXPECT_EQ(Stored.Get("", "Fil3"), MemorySettings::Value());
    TTavoHistoryList next(Stored);
    Load(next);
    EXPECT_THAT(next.Files(), ElementsAre(Folder / "b"));
    EXPECT_EQ(next.Options().MaxLength, 2);
    EXPECT_FALSE(next.Options().ShowPath);
}

TEST_F(RecentFiles, ASwitchedOffListComesBackOnlyInTheSameRun) {
    TTavoHistoryList list(Stored);
    Load(list);
    list.AddFile(File("a"));
    list.Save();
    list.SetOptions({.ShowList = false});
    list.AddFile(File("b"));
    list.Save();
    EXPECT_THAT(list.Files(), IsEmpty());

    TTavoHistoryList next(Stored);
    Load(next);
    next.SetOptions({});
    EXPECT_THAT(next.Files(), IsEmpty());
    list.SetOptions({});
    EXPECT_THAT(list.Files(), ElementsAre(Folder / "a"));
}

}  // namespace
}  // namespace tavolin
