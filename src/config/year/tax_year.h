#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "config/offices/addresses.h"
#include "config/parameter_file.h"
#include "config/year/formular_data.h"
#include "config/year/list_file.h"
#include "core/files/api_file.h"

namespace tavolin {

class EDocument;
class EFormula;
class TVarList;
class VarTable;

enum class PrintoutKind {
    Unknown,  ///< The printout, its MetafilData or that metafile set is missing.
    Printer,
    Word,  ///< It also has a Word template that exists.
};

/// The description of one tax year: a view over the parameter file, which a document shares with its periods.
/// Throughout, a missing element gives `Error::TagNotFound`, nothing or a default, and a missing file raises
/// `Error::FileNotFound`. A printout is named as its element under Udskrifter.
class TTavoXMLScriptFile {
public:
    TTavoXMLScriptFile(int year, const TTavoParamFile& parameters);

    /// Reads the script, the logos and the address sets, and verifies the year's three Word templates.
    /// Gives `Error::YearNotInstalled` for a year that the parameter file does not have.
    Error Init();

    int Year() const { return fYear; }
    /// The year as printed pages show it: "2005", but "98'".
    std::string ShortYearText() const;
    const TTavoParamFile& Parameters() const { return fParameters; }
    bool HasYear(int year) const { return fParameters.HasYear(year); }

    /// A copy of the compiled script, at its start. Each document keeps its own, because buffered readers that shared
    /// one file would move each other's position.
    TTavoMemoryFile OpenScript() const { return fScriptFile; }
    /// Builds a document's variable table, linked to its script. A missing element raises `Error::TagNotFound`.
    std::unique_ptr<TVarList> CreateVarList(EFormula& script);

    /// Fills the script's text lists from the year's KommuneFil and the program's KommuneAdresseFil.
    Error GetKommuneFil(EDocument& script);
    /// A value of the list files, for "XMLVALNUM" and "XMLVALSTR"; empty when it is missing.
    std::string GetLister(std::string_view a, std::string_view b, std::string_view c) const {
        return fLists.GetLister(a, b, c);
    }
    /// What a municipality is replaced with at a year change; empty when it is not.
    std::string GetKommuneSkift(std::string_view municipality) const;

    const TFormularData& GetLogo() const { return fLogo; }
    const TFormularData& GetNoteLogo() const { return fNoteLogo; }
    const std::filesystem::path& NoteLogoTemplate() const { return fNoteLogoTemplate; }
    const std::filesystem::path& ReportBaseTemplate() const { return fReportBase; }
    const std::filesystem::path& LetterBaseTemplate() const { return fLetterBase; }
    const TAddressCollection& Addresses() const { return fAddresses; }

    /// One page of a printout, from 1. A background that is no metafile raises `Error::Read`.
    std::optional<TFormularData> GetMetafilData(std::string_view printout, int part) const;
    /// Whether some page of the printout has a background file.
    bool GetMetafile(std::string_view printout) const;
    /// The printout's Word template. Only here is the name put in capitals first.
    std::optional<std::filesystem::path> GetTemplate(std::string_view printout) const;
    PrintoutKind GetPrintoutKind(std::string_view printout) const;
    /// Whether it is printed with notes, is a letter, and is printed once for each country.
    bool GetNoterUdskrives(std::string_view printout) const { return PrintoutValue(printout, "NoterUdskrives") != "0"; }
    bool GetBrevUdskrift(std::string_view printout) const { return PrintoutValue(printout, "BrevUdskrift") == "1"; }
    bool GetLandeUdskrift(std::string_view printout) const { return PrintoutValue(printout, "LandeUdskrift") == "1"; }

    std::string GetCopyright() const { return fParameters.GetValue({"Program", "Copyright"}); }
    std::string GetCustomerName() const { return fParameters.GetValue({"Kunde", "KundeNavn"}); }
    std::string GetCustomerNo() const { return fParameters.GetValue({"Kunde", "KundeNr"}); }
    std::string GetProgramVersion() const { return fParameters.GetValue({"Program", "ProgramVersion"}); }
    std::string GetScriptVersion() const { return fParameters.GetValue({"Program", "ScriptVersion"}); }
    std::string GetVartableVersion() const { return fParameters.GetValue({"Program", "VartableVersion"}); }
    /// The program version's first two numbers followed by the script version's second and third.
    std::string GetVersionText() const;

private:
    std::optional<std::filesystem::path> GetFilePath(SubFolder folder, TTavoParamFile::NodePath element) const;
    std::optional<std::filesystem::path> ProgramDataFile(std::string_view element) const;
    bool ReadLogo(std::string_view element, TFormularData& logo) const;
    bool FindTemplate(std::string_view element, std::filesystem::path& path) const;
    bool UpdateList(EDocument& script, TTavoParamFile::NodePath element);
    const TTavoParamNode* PrintoutNode(std::string_view printout, std::string_view element) const;
    std::string_view PrintoutValue(std::string_view printout, std::string_view element) const;

    int fYear;
    std::string fYearText;
    const TTavoParamFile& fParameters;
    TTavoMemoryFile fScriptFile = TTavoMemoryFile::FromBytes({});
    TFormularData fLogo;
    TFormularData fNoteLogo;
    std::filesystem::path fNoteLogoTemplate;
    std::filesystem::path fReportBase;
    std::filesystem::path fLetterBase;
    TAddressCollection fAddresses;
    TTavoListFile fLists;
    std::shared_ptr<const VarTable> fVarTable;
};

}  // namespace tavolin
