#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include <QObject>

#include "app/app_commands.h"
#include "app/color_scheme_file.h"
#include "app/command_line.h"
#include "app/recent_files.h"
#include "core/date_value.h"
#include "document/document_host.h"

namespace tavolin {

struct DocumentFileInfo;

/// What the whole program shares: the installation, the user's folder and options, and the one open document.
class Workspace final : public DocumentHost {
public:
    /// Both must outlive it.
    Workspace(const TTavoParamFile& parameters, Settings& settings);
    ~Workspace() override;

    /// Reads the recent files and then the options. Values of another type or out of range are mended with their
    /// defaults and told of together, in one message.
    void LoadOptions();
    /// Stores the options, the recent files and the colour schemes for the next run.
    void SaveOptions();

    /// These expect that no document is open. They show their expected failures as warnings.
    void OpenDocument(const DocumentFiles& files);
    /// Without periods it is a plain document.
    void NewDocument(int year, std::span<const DateRange> periods = {});
    /// True when no document is open afterwards.
    bool CloseDocument() override;
    /// Null when none is open.
    TTavoDoc* Document() const { return fDocument.get(); }

    const TTavoParamFile& Parameters() const override { return fParameters; }
    Settings& UserSettings() override { return fSettings; }
    std::filesystem::path DataFolder() const;
    std::filesystem::path UserFolder() const override { return fUserFolder; }
    /// The current folder until the user has chosen one.
    std::filesystem::path StartFolder() const override;
    void SetStartFolder(const std::filesystem::path& folder) { fStartFolder = folder / ""; }
    /// The year of the latest new document; 0 before the first.
    int LastTaxYear() const { return fLastTaxYear.value_or(0); }
    void SetLastTaxYear(int year) { fLastTaxYear = year; }
    TTavoHistoryList& HistoryList() { return fHistoryList; }
    Commands& MenuCommands() { return fCommands; }

    std::unique_ptr<DocumentView> CreateView(TTavoDoc& document) override;
    void AddRecentFile(const std::filesystem::path& file) override { fHistoryList.AddFile(file); }
    void RemoveRecentFile(const std::filesystem::path& file) override { fHistoryList.RemoveFile(file); }
    void PrintItem(TTavoDoc& document, Symbol item, const EProcedure* procedure) override;

private:
    Error ReadDocument(const DocumentFileInfo& info, const DocumentFiles& files);
    Error CreateDocument(std::string_view caseNumber, int year, std::span<const DateRange> periods);
    void FreeDocument();

    const TTavoParamFile& fParameters;
    Settings& fSettings;
    std::filesystem::path fUserFolder;
    /// Nothing while neither read nor chosen.
    std::optional<std::filesystem::path> fStartFolder;
    std::optional<int> fLastTaxYear;
    ColorSchemeFile fColorSchemes;
    TTavoHistoryList fHistoryList;
    AppCommands fCommands{*this};
    /// The parent of closed documents until the event loop destroys them.
    QObject fClosedDocuments;
    std::unique_ptr<TTavoDoc> fDocument;
};

}  // namespace tavolin
