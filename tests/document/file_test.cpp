#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <fmt/format.h>

#include "core/files/document_probe.h"
#include "core/files/file_replacement.h"
#include "core/files/paths.h"
#include "core/text.h"
#include "document/file/document_file.h"
#include "document/file/opening.h"
#include "document_test.h"
#include "support/child_process.h"
#include "support/generated_year.h"
#include "support/held_save.h"
#include "support/note_server.h"
#include "support/refused_writes.h"

namespace tavolin {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNote = "NOTE\tNavn\tCIT\tRing til kunden\t\n";

using Files = DocumentTest;

/// The same for a plain document and one with periods.
class EitherKind : public DocumentTest, public testing::WithParamInterface<std::vector<std::string>> {
protected:
    EitherKind() {
        Renew(GetParam());
        Set("Navn", "Søren #1 €"_dk);
        Set("Renter", "1000,125");
        ImportTestNotes(*fDocument, kNote);
        SaveUnder(fFile);
    }
};

INSTANTIATE_TEST_SUITE_P(Files, EitherKind, testing::Values(std::vector<std::string>(), kHalves));

TEST_P(EitherKind, ReopensWithTheSameValuesNotesAndName) {
    Set("Skat", "12");
    Set("Kasse.Ultimo", "9");
    // A number that was never given a value, or a balance outside the period that holds it, stays blank.
    const auto values = [&] {
        return InPeriods("Renter") + InPeriods("Skat") + InPeriods("StartDato") + " " + InPeriods("Kasse.Ultimo") +
               " " + InPeriods("Kroner");
    };
    const std::string stored = values();
    EXPECT_EQ(stored.substr(stored.find(' ')), fDocument->HasPeriods() ? " |9,00 |" : " 9,00 ");
    ASSERT_TRUE(SaveDoc(*fDocument));
    EXPECT_FALSE(fDocument->IsModified());

    Reopen(fFile);
    EXPECT_EQ(values(), stored);
    EXPECT_EQ(Get("Navn"), "Søren #1 €"_dk);
    EXPECT_TRUE(fDocument->Notes().HasNote("NAVN"));
    EXPECT_EQ(NoteText("Navn"), "Ring til kunden");
    EXPECT_EQ(fDocument->DocumentName(), "Hansen");
    EXPECT_EQ(View().CaptionUpdates, 1);
    EXPECT_FALSE(fDocument->IsModified());
    EXPECT_EQ(Get("EjerSkiftRuns"), fDocument->HasPeriods() ? "0" : "2");
}

TEST_P(EitherKind, ADiskThatIsFullAtAnyByteLeavesTheOldFileAndTheChanges) {
    const std::string old = ReadTestFile(fFile);
    Set("Adresse", "Ny vej 1");
    std::size_t room = 0;
    for (;; ++room) {
        const ETavoExcpt failure = Raised([&] {
            const FileSizeLimit limit(room);
            return SaveDoc(*fDocument);
        });
        if (failure.Index() == Error::None) break;
        ASSERT_EQ(failure.Index(), Error::Write);
        ASSERT_THAT(failure.what(), StartsWith("Dokumentet blev ikke gemt"));
        ASSERT_THAT(failure.what(), EndsWith(" kunne ikke skrives: Filen bliver for stor til disken"));
        ASSERT_EQ(ReadTestFile(fFile), old);
        ASSERT_THAT(NamesInFolder(fFile.parent_path()), ElementsAre("Hansen.tvk"));
        ASSERT_TRUE(fDocument->IsModified());
    }
    EXPECT_EQ(fs::file_size(fFile), room);
    EXPECT_THAT(ReadTestFile(fFile), EndsWith("@EOF\n" + NotesSection(kNote)));
}

/// Saves in a process that is killed when the file would grow beyond `room`. Tells whether it was.
bool SaveInAProcessKilledAt(TTavoDoc& document, std::size_t room) {
    const pid_t child = fork();
    if (child == 0) {
        const FileSizeLimit limit(room);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        _exit(SaveDoc(document));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status);
}

TEST_P(EitherKind, AProcessThatIsKilledWhileItWritesLeavesTheOldFile) {
    const std::string old = ReadTestFile(fFile);
    Set("Adresse", "Ny vej 1");
    for (const std::size_t room : {std::size_t{0}, old.size() / 2, old.size()}) {
        EXPECT_TRUE(SaveInAProcessKilledAt(*fDocument, room));
        EXPECT_EQ(ReadTestFile(fFile), old);
    }
}

TEST_P(EitherKind, WhatKilledSavesLeftGoesAtTheNextSaveOrOpenAndWhatARunningOneWritesStays) {
    const fs::path folder = fFile.parent_path();
    const ChildProcess running({"sleep", "600"});
    const std::string writing = fmt::format(".tavolin-{}-0.tmp", running.Id());
    WriteTestFile(folder / writing, "0\n@SFB\r");
    const std::size_t half = fs::file_size(fFile) / 2;
    Set("Adresse", "Ny vej 1");

    ASSERT_TRUE(SaveInAProcessKilledAt(*fDocument, half));
    ASSERT_EQ(NamesInFolder(folder).size(), 3u);
    ASSERT_TRUE(SaveDoc(*fDocument));
    EXPECT_THAT(NamesInFolder(folder), ElementsAre(writing, "Hansen.tvk"));

    ASSERT_TRUE(SaveInAProcessKilledAt(*fDocument, half));
    ASSERT_EQ(NamesInFolder(folder).size(), 3u);
    Reopen(fFile);
    EXPECT_THAT(NamesInFolder(folder), ElementsAre(writing, "Hansen.tvk"));
}

TEST_P(EitherKind, ASaveAsksBeforeItReplacesWhatAnotherWroteSinceTheFileWasOpenedOrSaved) {
    using namespace std::chrono_literals;
    const auto keepingTheTime = [](const fs::path& file, const std::function<void()>& change) {
        const fs::file_time_type time = fs::last_write_time(file);
        change();
        fs::last_write_time(file, time);
    };
    // A save by another program makes a new file; a change in place moves the time or the size.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"saved over", [&] { keepingTheTime(fFile, [&] { ASSERT_FALSE(ReplaceFile(fFile, ReadTestFile(fFile))); }); }},
        {"touched", [&] { fs::last_write_time(fFile, fs::last_write_time(fFile) + 1s); }},
        {"grown", [&] { keepingTheTime(fFile, [&] { std::ofstream(fFile, std::ios::app) << "\n"; }); }},
    };
    Set("Adresse", "Ny vej 1");
    ASSERT_TRUE(SaveDoc(*fDocument));
    int number = 0;
    for (const auto& [what, change] : changes) {
        Set("Loen", std::to_string(++number));
        change();
        const std::string theirs = ReadTestFile(fFile);
        fMessages.Answers = {Answer::No};
        EXPECT_FALSE(SaveDoc(*fDocument)) << what;
        EXPECT_EQ(ReadTestFile(fFile), theirs) << what;
        EXPECT_TRUE(fDocument->IsModified()) << what;
        EXPECT_EQ(fMessages.Boxes.size(), 2 * number - 1) << what;

        fMessages.Answers = {Answer::Yes};
        EXPECT_TRUE(SaveDoc(*fDocument)) << what;
        EXPECT_NE(ReadTestFile(fFile), theirs) << what;
        EXPECT_FALSE(fDocument->IsModified()) << what;
        EXPECT_EQ(fMessages.Boxes.size(), 2 * number) << what;
    }
    const MessageBox& question = fMessages.Boxes.front();
    EXPECT_EQ(question.Text, PathText(fFile) + " er blevet ændret, siden den blev åbnet. Vil du gemme alligevel?"_dk);
    EXPECT_EQ(question.Buttons, MessageButtons::YesNo);

    // Neither a save after its own save, nor one after an open, nor one to a file that has gone asks anything.
    fMessages.Boxes.clear();
    Set("Loen", "10");
    ASSERT_TRUE(SaveDoc(*fDocument));
    Reopen(fFile);
    Set("Loen", "11");
    ASSERT_TRUE(SaveDoc(*fDocument));
    fs::remove(fFile);
    ASSERT_TRUE(SaveDoc(*fDocument));
    EXPECT_THAT(fMessages.Boxes, IsEmpty());

    // "Gem som" to the same file, under another spelling of its name.
    std::get<1>(changes.front())();
    View().FileNameToSave = fFile.parent_path() / "." / fFile.filename();
    fMessages.Answers = {Answer::No};
    EXPECT_FALSE(SaveAs(*fDocument));
    EXPECT_EQ(fMessages.Boxes.size(), 1u);
    fMessages.Boxes.clear();

    // After an open, and when the document is closed: keeping it open keeps its changes.
    Reopen(fFile);
    Set("Loen", "12");
    std::get<1>(changes.front())();
    const std::string theirs = ReadTestFile(fFile);
    fMessages.Answers = {Answer::Yes, Answer::No};
    EXPECT_FALSE(CanClose(*fDocument));
    EXPECT_EQ(fMessages.Boxes.size(), 2u);
    EXPECT_EQ(ReadTestFile(fFile), theirs);
    EXPECT_TRUE(fDocument->IsModified());
}

/// Another instance with the same document. Its exit code is twice the number of questions it asked, plus 1 when it
/// saved.
pid_t SaveInAnotherInstance(
    TTavoDoc& document, const RecordedMessages& messages, const std::function<void()>& first = [] {}) {
    const pid_t child = fork();
    if (child == 0) {
        first();
        const bool saved = SaveDoc(document);
        _exit(static_cast<int>(messages.Boxes.size()) * 2 + (saved ? 1 : 0));
    }
    return child;
}

/// Waits at most `patience` for the process to end; nothing when it still runs.
std::optional<int> ExitCode(pid_t process, std::chrono::milliseconds patience) {
    const auto until = std::chrono::steady_clock::now() + patience;
    int status = 0;
    for (;;) {
        if (waitpid(process, &status, WNOHANG) == process) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (std::chrono::steady_clock::now() >= until) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST_P(EitherKind, ASaveThatComesWhileAnotherPutsItsFileInPlaceWaitsForItAndThenAsks) {
    using namespace std::chrono_literals;
    Set("Adresse", "Vej 1");
    HeldSave held;
    const pid_t first = SaveInAnotherInstance(*fDocument, fMessages, [&] { held.HoldAt(HeldSave::Step::Rename); });
    ASSERT_TRUE(held.WaitUntilHeld());

    Set("Adresse", "Vej 2");
    fMessages.Answers = {Answer::No};
    const pid_t second = SaveInAnotherInstance(*fDocument, fMessages);
    // Had it not waited, it would have replaced the file by now, and then lost its save to the first one.
    const std::optional<int> early = ExitCode(second, 1s);
    EXPECT_EQ(early, std::nullopt);
    held.Release();
    EXPECT_EQ(ExitCode(first, 10s), 1);
    EXPECT_EQ(early ? early : ExitCode(second, 10s), 2) << "It asks once and saves nothing";
    EXPECT_THAT(ReadTestFile(fFile), HasSubstr("Vej 1"));

    fMessages.Answers = {Answer::Yes};
    EXPECT_TRUE(SaveDoc(*fDocument));
    EXPECT_EQ(fMessages.Boxes.size(), 1u);
    EXPECT_THAT(ReadTestFile(fFile), HasSubstr("Vej 2"));
}

TEST_P(EitherKind, ASaveLooksAtTheFileAgainJustBeforeItPutsItsOwnInPlace) {
    using namespace std::chrono_literals;
    // As another machine may save to a shared folder, without regard to the lock.
    for (const auto& [answer, result] : {std::pair{Answer::No, 2}, {Answer::Yes, 3}}) {
        Reopen(fFile);
        Set("Adresse", answer == Answer::No ? "Vej 1" : "Vej 2");
        fMessages.Answers = {answer};
        HeldSave held;
        const pid_t saving = SaveInAnotherInstance(*fDocument, fMessages, [&] { held.HoldAt(HeldSave::Step::Sync); });
        ASSERT_TRUE(held.WaitUntilHeld());
        const std::string theirs = ReadTestFile(fFile);
        ASSERT_FALSE(ReplaceFile(fFile, theirs));
        held.Release();
        EXPECT_EQ(ExitCode(saving, 10s), result);
        if (answer == Answer::No) {
            EXPECT_EQ(ReadTestFile(fFile), theirs);
        }
    }
    EXPECT_THAT(ReadTestFile(fFile), HasSubstr("Vej 2"));
}

TEST_P(EitherKind, AFileCutAnywhereNeverKeepsItsNameWithSomethingMissing) {
    const std::string whole = ReadTestFile(fFile);
    const OpenOptions options{.DataPosition = GetDocumentFileInfo(fFile).DataPosition};
    const std::size_t endOfValues = whole.rfind("@EOF\n") + 5;
    Renew(GetParam());
    for (std::size_t length = 0; length < whole.size(); ++length) {
        // Without its notes section, or just the last line end, it is a whole document.
        if (length == endOfValues || length == endOfValues - 1) continue;
        WriteTestFile(fFile, whole.substr(0, length));
        Error result = Error::None;
        const ETavoExcpt failure = Raised([&] { return result = OpenDoc(*fDocument, fFile, options); });
        ASSERT_TRUE(result != Error::None || failure.Index() != Error::None) << length;
        ASSERT_THAT(fDocument->GetFilePath().native(), IsEmpty()) << length;
    }
}

TEST_P(EitherKind, NotesSurviveASaveWithoutTheNoteServer) {
    LoseNoteServer();
    Reopen(fFile);
    EXPECT_THAT(fMessages.Texts().back(), HasSubstr("InitNotes fejlede"));
    EXPECT_EQ(fDocument->DocumentName(), "Hansen");
    Set("Adresse", "Ny vej 1");
    ASSERT_TRUE(SaveDoc(*fDocument));
    EXPECT_THAT(ReadTestFile(fFile), EndsWith("@EOF\n" + NotesSection(kNote)));
}

TEST_P(EitherKind, ClosingAsksOnlyWhenThereIsSomethingToLose) {
    EXPECT_TRUE(CanClose(*fDocument));
    for (TTavoDoc* printing : {static_cast<TTavoDoc*>(&*fDocument), fDocument->Periods().back()}) {
        printing->SetPrinting(true);
        EXPECT_FALSE(CanClose(*fDocument));
        printing->SetPrinting(false);
    }
    View().FieldsAreValid = false;
    EXPECT_FALSE(CanClose(*fDocument));
    View().FieldsAreValid = true;
    EXPECT_THAT(fMessages.Boxes, IsEmpty());

    const std::string old = ReadTestFile(fFile);
    fMessages.Answers = {Answer::Cancel, Answer::No, Answer::Yes};
    Set("Adresse", "Ny vej 1");
    EXPECT_FALSE(CanClose(*fDocument));
    EXPECT_TRUE(CanClose(*fDocument));
    EXPECT_TRUE(CanClose(*fDocument));
    EXPECT_EQ(ReadTestFile(fFile), old);
    ASSERT_EQ(fMessages.Boxes.size(), 2u);
    EXPECT_EQ(fMessages.Boxes[0].Text, "Hansen er ændret!\nskal ændringerne gemmes?"_dk);
    EXPECT_EQ(fMessages.Boxes[0].Caption, "Dokumentet lukkes");

    Set("Adresse", "Nyere vej 2");
    EXPECT_TRUE(CanClose(*fDocument));
    EXPECT_THAT(ReadTestFile(fFile), HasSubstr("Nyere vej 2"));
}

TEST_F(Files, HaveExactlyTheseBytes) {
    const auto part = [](const std::string& records) { return "0\n@SFB\r" + records + "@EFB\r@EOF\n"; };
    const auto record = [](const char* name, const char* value) {
        return SymbolBytes(SymbolCode(name)) + value + "\r";
    };
    const std::string baseData = record("Navn", "SHansen") + record("AarsTal", "N2023");

    Set("Navn", "Hansen");
    Set("Kasse.Primo", "1,5");
    WriteDocFile(*fDocument, fFile, kSaveOpeningBalances);
    EXPECT_EQ(ReadTestFile(fFile), part(baseData + record("Kasse.Primo", "N1.50")));

    Renew(kHalves);
    Set("Navn", "Hansen");
    WriteDocFile(*fDocument, fFile, kSaveBaseData);
    EXPECT_EQ(ReadTestFile(fFile),
              "Perioder:002;Periode001:01.01.2023 - 30.06.2023;Periode002:01.07.2023 - 31.12.2023;" + part(baseData) +
                  part(baseData));
}

TEST_F(Files, OnlyAUsersDocumentKeepsItsName) {
    const std::pair<const char*, bool> cases[] = {
        {"A.TVK", true}, {"temp.tmp.tvk", true}, {"2023.tvd", false}, {"A", false}, {"TEMP.TMP.tvk", false}};
    for (const auto& [name, kept] : cases) {
        const fs::path file = fHost.StartFolder() / name;
        WriteDocFile(*fDocument, file, kSaveEverything);
        Reopen(file);
        EXPECT_EQ(fDocument->GetFilePath(), kept ? file : fs::path()) << name;
    }
    EXPECT_EQ(OpenDoc(*fDocument, fFile), Error::FileNotFound);
    EXPECT_THAT(fDocument->GetFilePath().native(), IsEmpty());
}

TEST_F(Files, ADamagedPartLeavesAWorkingEmptyDocument) {
    const std::string override = SymbolBytes(SymbolCode("Skat")) + "N5\r";
    WriteTestFile(fFile, "0\n@SFB\r" + override + "@EFB\r\n@EOF\n");
    EXPECT_EQ(OpenDoc(*fDocument, fFile), Error::DocumentFormat);
    WriteTestFile(fFile, "0\n@SFB\r" + override + SymbolBytes(SymbolCode("Ukendt")) + "N1\r@EFB\r@EOF\n");
    EXPECT_EQ(Raised([&] { return OpenDoc(*fDocument, fFile); }).Index(), Error::UndefinedVariable);

    Set("Loen", "100");
    SaveUnder(fFile);
    Reopen(fFile);
    EXPECT_EQ(Get("Skat") + " " + Get("AarsTal"), "37,00 2023");
}

TEST_F(Files, UnreadableNotesLeaveTheValuesInAnUnnamedDocument) {
    Set("Loen", "100");
    SaveUnder(fFile);
    WriteTestFile(fFile, ReadTestFile(fFile) + "@NOTES 99\n");
    Renew();
    EXPECT_EQ(OpenDoc(*fDocument, fFile), Error::Read);
    EXPECT_EQ(Get("Loen") + " " + Get("EjerSkiftRuns"), "100,00 2");
    EXPECT_THAT(fDocument->GetFilePath().native(), IsEmpty());
}

TEST_F(Files, OpeningRenewsWhatTheScriptDerivesAndImportsAlsoWithoutNotes) {
    Set("Facil", "Æ"_dk);
    Set("hp.kommune", "Vejle");
    SaveUnder(fFile);
    LoseNoteServer();
    Renew();
    const fs::path values = WriteTestFile(fHost.StartFolder() / "tal.txt", "Loen=5\n");
    EXPECT_EQ(OpenDoc(*fDocument, fFile, {.TextFile = values}), Error::None);
    EXPECT_EQ(Get("Facil") + Get("S10Ind.HP.KomNavn") + Get("S10Ind.ÆF.KomNavn"_dk), "2Vejle");
    EXPECT_EQ(Get("Loen") + " " + Get("Init1Runs") + " " + Get("EjerSkiftRuns"), "5,00 2 3");
}

TEST_F(Files, ATextFileThatCannotBeReadIsNamedOnceTheOpenedValuesAreShown) {
    /// Tells how often the forms had been brought up to date when each box came.
    class Witness : public RecordedMessages {
    public:
        explicit Witness(const FakeView& view) : fView(view) {}
        std::vector<int> UpdatesSeen;
        Answer Show(const MessageBox& box) override {
            UpdatesSeen.push_back(fView.Updates);
            return RecordedMessages::Show(box);
        }

    private:
        const FakeView& fView;
    };
    Set("Loen", "5");
    SaveUnder(fFile);
    Renew();
    const fs::path missing = fHost.StartFolder() / "findesikke.txt";
    Witness messages(View());
    const int updatesBefore = View().Updates;
    EXPECT_EQ(OpenDoc(*fDocument, fFile, {.TextFile = missing}), Error::None);
    EXPECT_THAT(messages.Texts(), ElementsAre(PathText(missing) + " kunne ikke læses: Filen findes ikke"_dk));
    EXPECT_THAT(messages.UpdatesSeen, ElementsAre(testing::Gt(updatesBefore)));
    EXPECT_EQ(Get("Loen"), "5,00");
}

TEST_F(Files, ASaveThatWaitsTooLongForAnotherGivesUpAndKeepsTheChanges) {
    using namespace std::chrono_literals;
    SaveUnder(fFile);
    Set("Loen", "1");
    HeldSave held;
    const pid_t other = SaveInAnotherInstance(*fDocument, fMessages, [&] { held.HoldAt(HeldSave::Step::Rename); });
    ASSERT_TRUE(held.WaitUntilHeld());
    std::optional<EPlainFailure> failure;
    try {
        static_cast<void>(SaveDoc(*fDocument));
    } catch (const EPlainFailure& plain) {
        failure = plain;
    } catch (const ETavoExcpt&) {
    }
    held.Release();
    EXPECT_EQ(ExitCode(other, 10s), 1);
    ASSERT_TRUE(failure) << "The adviser can save again in a moment: that is no fault of the program";
    EXPECT_EQ(failure->Index(), Error::Write);
    EXPECT_EQ(failure->what(), "Dokumentet blev ikke gemt\n" + PathText(fFile) +
                                   " kunne ikke skrives: En anden gemmer i samme mappe lige nu. Prøv igen om lidt."_dk);
    EXPECT_TRUE(fDocument->IsModified());
}

TEST_F(Files, AnUnnamedDocumentAsksForANameAndSaveAsMovesTheRecentFiles) {
    Set("Loen", "1");
    fMessages.Answers = {Answer::Yes};
    EXPECT_FALSE(CanClose(*fDocument)) << "The dialog was cancelled";
    EXPECT_TRUE(fDocument->IsModified());

    View().FileNameToSave = fFile;
    fDocument->Show(false);
    EXPECT_FALSE(SaveDoc(*fDocument));
    fDocument->Show(true);
    EXPECT_TRUE(SaveDoc(*fDocument));

    const fs::path other = fHost.StartFolder() / "Jensen.tvk";
    fHost.RecentFiles = {other};
    SaveUnder(other);
    EXPECT_THAT(fHost.RecentFiles, ElementsAre(fFile));
    EXPECT_EQ(fDocument->DocumentName(), "Jensen");
}

TEST_F(Files, AFailedSaveNamesTheFileAndTheReasonInAPlainBox) {
    SaveUnder(fFile);
    const fs::path folder = fHost.StartFolder();
    const fs::path readOnly = WriteTestFile(folder / "Jensen.tvk", "");
    fs::permissions(readOnly, fs::perms::owner_read);
    fs::create_directory(folder / "Mappe.tvk");
    fs::create_symlink("Ring.tvk", folder / "Ring.tvk");
    const struct {
        fs::path File;
        std::size_t Room;
        std::string Reason;
        int Refusal = 0;
    } kFailures[] = {
        {readOnly, RLIM_INFINITY, "Filen eller dens mappe er skrivebeskyttet"},
        {folder / "Mangler" / "Jensen.tvk", RLIM_INFINITY, "Mappen findes ikke"},
        {fFile / "Jensen.tvk", RLIM_INFINITY, "En del af stien er en fil og ikke en mappe"},
        {folder / "Mappe.tvk", RLIM_INFINITY, "Navnet er en mappe og ikke en fil"},
        {folder / (std::string(300, 'J') + ".tvk"), RLIM_INFINITY, "Navnet er for langt"},
        {folder / "Ring.tvk", RLIM_INFINITY, "Stien går gennem for mange genveje (symbolske links)"_dk},
        {fFile, 10, "Filen bliver for stor til disken"},
        // Not taken for another instance's save.
        {fFile, RLIM_INFINITY, "Filen er låst eller optaget af et andet program"_dk, EAGAIN},
    };
    for (const auto& [file, room, reason, refusal] : kFailures) {
        View().FileNameToSave = file;
        fMessages.Boxes.clear();
        Guarded("Test", [&, room = room, refusal = refusal] {
            const FileSizeLimit fullDisk(room);
            const RefusedWrites refused(refusal);
            static_cast<void>(SaveAs(*fDocument));
        });
        ASSERT_EQ(fMessages.Boxes.size(), 1U) << file;
        EXPECT_EQ(fMessages.Boxes[0].Text,
                  "Dokumentet blev ikke gemt\n" + PathText(file) + " kunne ikke skrives: " + reason);
        EXPECT_EQ(fMessages.Boxes[0].Caption, "Tavolin");
        EXPECT_EQ(fDocument->GetFilePath(), fFile);
    }
    EXPECT_EQ(ReadTestFile(readOnly), "");
}

TEST_F(Files, ANameUnderWhichNothingCouldBeWrittenIsNotTaken) {
    Set("Loen", "1");
    View().FileNameToSave = fHost.StartFolder() / "Mangler" / "Jensen.tvk";
    EXPECT_THAT(Raised([&] { return SaveDoc(*fDocument); }).what(),
                EndsWith("Jensen.tvk kunne ikke skrives: Mappen findes ikke"));
    EXPECT_EQ(fDocument->DocumentName(), "(Uden navn)");
    EXPECT_TRUE(fDocument->GetFilePath().empty());

    SaveUnder(fFile);
    Set("Loen", "2");
    const fs::path readOnly = WriteTestFile(fHost.StartFolder() / "Jensen.tvk", "");
    fs::permissions(readOnly, fs::perms::owner_read);
    View().FileNameToSave = readOnly;
    const int captionUpdates = View().CaptionUpdates;
    EXPECT_EQ(Raised([&] { return SaveAs(*fDocument); }).Index(), Error::Write);
    EXPECT_EQ(fDocument->GetFilePath(), fFile);
    EXPECT_EQ(View().CaptionUpdates, captionUpdates);
    EXPECT_THAT(fHost.RecentFiles, IsEmpty());
    EXPECT_TRUE(fDocument->IsModified());

    EXPECT_TRUE(SaveDoc(*fDocument));
    Reopen(fFile);
    EXPECT_EQ(Get("Loen"), "2,00");
}

TEST_F(Files, ANameThatIsNotUtf8IsShownReadablyAndKeptAsItIs) {
    const fs::path file = fHost.StartFolder() / "sag\xE6.tvk";
    Set("Loen", "3");
    SaveUnder(file);
    EXPECT_EQ(fDocument->DocumentName(), "sagæ"_dk);
    Reopen(file);
    EXPECT_EQ(fDocument->GetFilePath(), file);
    EXPECT_EQ(fDocument->DocumentName(), "sagæ"_dk);
    EXPECT_EQ(Get("Loen"), "3,00");
    Set("Loen", "4");
    ASSERT_TRUE(SaveDoc(*fDocument));
    EXPECT_THAT(NamesInFolder(fHost.StartFolder()), testing::Contains("sag\xE6.tvk"));
    Reopen(file);
    EXPECT_EQ(Get("Loen"), "4,00");
}

TEST_F(Files, ABaseCalculationIsACopyThatADocumentWithPeriodsCannotMake) {
    SaveUnder(fFile);
    ImportTestNotes(*fDocument, kNote);
    EXPECT_TRUE(SaveAsBaseCalculation(*fDocument));
    EXPECT_EQ(fDocument->GetFilePath(), fFile);
    EXPECT_TRUE(fDocument->IsModified());
    const std::string base = ReadTestFile(fHost.UserFolder() / "2023.tvd");
    EXPECT_THAT(base, EndsWith(NotesSection(kNote)));

    Renew(kHalves);
    EXPECT_FALSE(SaveAsBaseCalculation(*fDocument));
    EXPECT_THAT(fMessages.Texts(), ElementsAre(TErrorTable::FindMessage(Error::HasSubDocuments)));
    EXPECT_EQ(ReadTestFile(fHost.UserFolder() / "2023.tvd"), base);
}

/// A file from a year that gave Loen two decimals, opened in a year that gives it none.
class FewerDecimals : public DocumentTest {
protected:
    FewerDecimals() : DocumentTest(ReplaceAll(SmallYear(), "number Loen:2", "number Loen")) {}

    std::string Results() { return Get("Loen") + " " + Get("Skat") + " " + InPeriods("Loen"); }
};

TEST_F(FewerDecimals, AreShownUsedAndSavedAsOneNumber) {
    for (const std::vector<std::string>& periods : {std::vector<std::string>(), kHalves}) {
        Renew(periods);
        Set("Loen", "1235");
        SaveUnder(fFile);
        const std::string loen = SymbolBytes(SymbolCode("Loen"));
        WriteTestFile(fFile, ReplaceAll(ReadTestFile(fFile), loen + "N1235\r", loen + "N1234.56\r"));
        WriteTestFile(fFile, ReplaceAll(ReadTestFile(fFile), loen + "N612\r", loen + "N611.6\r"));

        Reopen(fFile);
        const std::string opened = Results();
        EXPECT_EQ(opened, periods.empty() ? "1235 456,95 1235" : "1235 456,95 612|623") << periods.size();
        SaveUnder(fFile);
        Reopen(fFile);
        EXPECT_EQ(Results(), opened) << periods.size();
    }
}

/// Inputs of every count of decimals, and formulas that take whole numbers of them, so that a value one unit off
/// its decimal number shows.
class RoundedValues : public DocumentTest {
protected:
    static constexpr int kInputs = 3000;
    static constexpr std::array kScales = {1, 10, 100, 1000, 10000};

    RoundedValues() : DocumentTest(Year()) {}

    static std::string Input(int i) { return fmt::format("Ind{}", i); }
    static std::string Output(int i) { return fmt::format("Ud{}", i); }

    static std::string Year() {
        std::string source = fLayers.Source();
        for (int i = 0; i < kInputs; ++i) {
            const int decimals = i % 5;
            source += fmt::format("number {}:{}\n", Input(i), decimals);
            source += fmt::format("formula {}:{} = INT({} * {}) MOD 7 + FRAC({}) + {} DIV 3\n", Output(i), i / 5 % 5,
                                  Input(i), kScales[decimals], Input((i + 1) % kInputs), Input(i));
        }
        return source + std::string(kYearFrame) + R"(form Hoved "Indkomst" { "" })";
    }

    /// Every variable's value as the document shows it.
    std::vector<std::string> Values() {
        std::vector<std::string> values{Get(GeneratedYear::kCheck)};
        for (int i = 0; i < kInputs; ++i) values.push_back(Get(Input(i)) + " " + Get(Output(i)));
        for (int layer = 0; layer < GeneratedYear::kLayers; ++layer) {
            for (int i = 0; i < fLayers.Width(); ++i) values.push_back(Get(GeneratedYear::Name(layer, i)));
        }
        return values;
    }

    static inline const GeneratedYear fLayers{2000};
};

TEST_F(RoundedValues, AreTheSameAfterASaveAndReopening) {
    std::mt19937 random;
    const auto amount = [&random] {
        const std::string whole = (random() % 4 == 0 ? "-" : "") + std::to_string(random() % 100000);
        return random() % 3 == 0 ? whole : fmt::format("{},{}", whole, random() % 100000);
    };
    for (int i = 0; i < kInputs; ++i) Set(Input(i), amount());
    for (int i = 0; i < fLayers.Width(); ++i) Set(GeneratedYear::Name(0, i), amount());
    const std::vector<std::string> before = Values();
    EXPECT_EQ(before.front(), GeneratedYear::kCheckValue);
    SaveUnder(fFile);

    Reopen(fFile);
    const std::vector<std::string> after = Values();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) ASSERT_EQ(after[i], before[i]) << "value " << i;
}

TEST_F(Files, ASaveFromAPeriodsWindowWritesTheWholeDocument) {
    Renew(kHalves);
    Set("Navn", "Hansen");
    SaveUnder(fFile);
    const auto fromSecondPeriod = [&](auto save, std::string_view salary) {
        Set("Loen", salary);
        ASSERT_TRUE(save(*fDocument->Periods()[1])) << salary;
        EXPECT_FALSE(fDocument->IsModified()) << salary;
    };
    fromSecondPeriod(SaveDoc, "5");
    View().FileNameToSave = fFile;
    fromSecondPeriod(SaveAs, "6");
    // The main document knows the file as the period wrote it.
    Set("Loen", "7");
    ASSERT_TRUE(SaveDoc(*fDocument));
    EXPECT_THAT(fMessages.Boxes, IsEmpty());
    const std::string salaries = InPeriods("Loen");

    Reopen(fFile);
    ASSERT_TRUE(fDocument->HasPeriods());
    EXPECT_EQ(fDocument->Periods().size(), 2u);
    EXPECT_EQ(Get("Navn"), "Hansen");
    EXPECT_EQ(InPeriods("Loen"), salaries);
}

}  // namespace
}  // namespace tavolin
