#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "document/document_host.h"
#include "support/fake_view.h"
#include "support/memory_settings.h"
#include "support/test_installation.h"

namespace tavolin {

/// The least year on which a document starts, in the language of docs/mkyear.md; a test adds its own statements.
///
/// It has "AarsTal", "SagsNr", "StartDato", "SlutDato", "Facil" and the versions, the procedures "DocInit1" and
/// "DocInit2", the status line, and a start box that opens the form "Hoved", which the test must define.
/// Each run of "DocInit1" adds 1 to "Init1Runs".
extern const std::string_view kYearFrame;

/// `kYearFrame` and a small calculation with amounts, balances, municipalities, countries and a year change.
std::string SmallYear();

/// An installation of 2023 and 2024 with the real note server, as the host of documents.
class TestHost : public DocumentHost {
public:
    explicit TestHost(std::string_view yearText = SmallYear(), std::initializer_list<int> years = {2023, 2024});
    /// On a copy of the example installation instead; see support/example_installation.h.
    explicit TestHost(TheExample);

    TestInstallation Installation;
    MemorySettings StoredSettings;
    /// The latest first.
    std::vector<std::filesystem::path> RecentFiles;
    std::vector<Symbol> PrintedItems;
    int CloseRequests = 0;
    /// Gives a `FakeView` until a test wants real windows.
    std::function<std::unique_ptr<DocumentView>(TTavoDoc&)> MakeView;

    /// A shown document, split into periods after the given days ("30.06.2023"). Throws when it does not start.
    std::unique_ptr<TTavoDoc> NewDocument(const std::vector<std::string>& periodEnds = {}, int year = 2023);
    /// A shown document with the file's year and periods; `OpenDoc` must succeed.
    std::unique_ptr<TTavoDoc> OpenDocument(const std::filesystem::path& file);
    /// Only before the first document: the system remembers a library that it has loaded.
    void RemoveNoteServer() const;

    const TTavoParamFile& Parameters() const override { return Installation.Parameters(); }
    Settings& UserSettings() override { return StoredSettings; }
    std::filesystem::path UserFolder() const override { return Installation.Folder() / "Data/Bruger"; }
    std::filesystem::path StartFolder() const override { return Installation.Folder() / "Kunder"; }
    std::unique_ptr<DocumentView> CreateView(TTavoDoc& document) override { return MakeView(document); }
    void AddRecentFile(const std::filesystem::path& file) override;
    void RemoveRecentFile(const std::filesystem::path& file) override { std::erase(RecentFiles, file); }
    void PrintItem(TTavoDoc&, Symbol item, const EProcedure*) override { PrintedItems.push_back(item); }
    bool CloseDocument() override { return ++CloseRequests > 0; }

private:
    void Prepare();
};

inline FakeView& FakeViewOf(const TTavoDoc& document) {
    return dynamic_cast<FakeView&>(document.View());
}

/// Gives the document notes, as an import of these records does; see `NotesSection`.
void ImportTestNotes(TTavoDoc& document, std::string_view records);

}  // namespace tavolin
