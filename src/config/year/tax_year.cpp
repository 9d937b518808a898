#include "config/year/tax_year.h"

#include "config/variables/var_list.h"
#include "config/variables/var_table.h"
#include "core/files/paths.h"
#include "core/text.h"
#include "script/formula/formula.h"

namespace tavolin {
namespace {

/// Moves the next run of digits from `source` to the end of `version`, and tells whether `source` has more.
bool AppendVersionPart(std::string_view& source, std::string& version) {
    if (!version.empty()) version += '.';
    while (!source.empty() && !IsDigit(source.front())) source.remove_prefix(1);
    for (; !source.empty() && IsDigit(source.front()); source.remove_prefix(1)) version += source.front();
    return !source.empty();
}

}  // namespace

TTavoXMLScriptFile::TTavoXMLScriptFile(int year, const TTavoParamFile& parameters)
    : fYear(year), fYearText(std::to_string(year)), fParameters(parameters) {}

Error TTavoXMLScriptFile::Init() {
    if (!HasYear(fYear)) return Error::YearNotInstalled;
    const auto script = ProgramDataFile("ScriptFil");
    if (!script) return Error::TagNotFound;
    fScriptFile = TTavoMemoryFile::Load(*script);

    const bool complete = ReadLogo("Logo", fLogo) && ReadLogo("Notelogo", fNoteLogo) &&
                          FindTemplate("NoteLogoTemplate", fNoteLogoTemplate) &&
                          FindTemplate("ReportBase", fReportBase) && FindTemplate("LetterBase", fLetterBase);
    return complete ? fAddresses.Build(fParameters) : Error::TagNotFound;
}

std::string TTavoXMLScriptFile::ShortYearText() const {
    return fYear >= 2000 ? fYearText : std::to_string(fYear % 100) + '\'';
}

std::unique_ptr<TVarList> TTavoXMLScriptFile::CreateVarList(EFormula& script) {
    if (!fVarTable) {
        const auto fileName = ProgramDataFile("VartableFil");
        if (!fileName) throw ETavoExcpt(Error::TagNotFound, "Program/VartableFil", "TTavoXMLScriptFile::CreateVarList");
        fVarTable = VarTable::Load(*fileName);
    }
    return std::make_unique<TVarList>(fVarTable, &script.FormulaBase());
}

Error TTavoXMLScriptFile::GetKommuneFil(EDocument& script) {
    const bool found = UpdateList(script, {"Aarstal", fYearText, "KommuneFil"}) &&
                       UpdateList(script, {"Program", "KommuneAdresseFil"});
    return found ? Error::None : Error::TagNotFound;
}

std::string TTavoXMLScriptFile::GetKommuneSkift(std::string_view municipality) const {
    const std::string entry = fLists.GetLister("KommuneSkift", municipality, {});
    const std::size_t separator = entry.find(';');
    return separator == std::string::npos ? std::string() : entry.substr(0, separator);
}

std::optional<TFormularData> TTavoXMLScriptFile::GetMetafilData(std::string_view printout, int part) const {
    return ReadMetafilePart(fParameters, PrintoutValue(printout, "MetafilData"), part, BadBackground::Raise);
}

bool TTavoXMLScriptFile::GetMetafile(std::string_view printout) const {
    return HasBackgroundFile(fParameters, PrintoutValue(printout, "MetafilData"));
}

std::optional<std::filesystem::path> TTavoXMLScriptFile::GetTemplate(std::string_view printout) const {
    return GetFilePath(SubFolder::Templates, {"Aarstal", fYearText, "Udskrifter", UpperText(printout), "Template"});
}

PrintoutKind TTavoXMLScriptFile::GetPrintoutKind(std::string_view printout) const {
    // An empty set name finds Metafiler itself, which is how a printout that only Word makes is known.
    const TTavoParamNode* set = PrintoutNode(printout, "MetafilData");
    if (!set || !fParameters.FindNode({"Metafiler", set->Value()})) return PrintoutKind::Unknown;
    const auto wordTemplate =
        fParameters.Folder().AbsoluteOrInSubFolder(SubFolder::Templates, PrintoutValue(printout, "Template"));
    return FileExists(wordTemplate) ? PrintoutKind::Word : PrintoutKind::Printer;
}

std::string TTavoXMLScriptFile::GetVersionText() const {
    const std::string programVersion = GetProgramVersion();
    const std::string scriptVersion = GetScriptVersion();
    std::string_view program = programVersion;
    std::string_view script = scriptVersion;
    std::string text;
    std::string notShown;
    if (!AppendVersionPart(program, text)) return text;
    if (AppendVersionPart(program, text) && AppendVersionPart(script, notShown) && AppendVersionPart(script, text)) {
        AppendVersionPart(script, text);
    }
    return text;
}

std::optional<std::filesystem::path> TTavoXMLScriptFile::GetFilePath(SubFolder folder,
                                                                     TTavoParamFile::NodePath element) const {
    const TTavoParamNode* node = fParameters.FindNode(element);
    if (!node) return std::nullopt;
    std::filesystem::path path = fParameters.Folder().AbsoluteOrInSubFolder(folder, node->Value());
    if (!FileExists(path)) throw ETavoExcpt(Error::FileNotFound, "Filen " + PathText(path) + " blev ikke fundet!", "0");
    return path;
}

std::optional<std::filesystem::path> TTavoXMLScriptFile::ProgramDataFile(std::string_view element) const {
    const TTavoParamNode* node = fParameters.FindNode({"Program", element});
    if (!node) return std::nullopt;
    return RequireFile(fParameters.Folder().InSubFolder(SubFolder::Data, node->Value()));
}

bool TTavoXMLScriptFile::ReadLogo(std::string_view element, TFormularData& logo) const {
    // A damaged logo must not keep the year's calculations from opening.
    const std::string set = fParameters.GetValue({"Aarstal", fYearText, element});
    std::optional<TFormularData> page = ReadMetafilePart(fParameters, set, 1, BadBackground::LeaveOut);
    if (page) logo = std::move(*page);
    return page.has_value();
}

bool TTavoXMLScriptFile::FindTemplate(std::string_view element, std::filesystem::path& path) const {
    const auto found = GetFilePath(SubFolder::Templates, {"Aarstal", fYearText, element});
    if (found) path = *found;
    return found.has_value();
}

bool TTavoXMLScriptFile::UpdateList(EDocument& script, TTavoParamFile::NodePath element) {
    const auto fileName = GetFilePath(SubFolder::Data, element);
    if (!fileName) return false;
    fLists.Load(*fileName);
    fLists.UpdateLists(script);
    return true;
}

const TTavoParamNode* TTavoXMLScriptFile::PrintoutNode(std::string_view printout, std::string_view element) const {
    return fParameters.FindNode({"Aarstal", fYearText, "Udskrifter", printout, element});
}

std::string_view TTavoXMLScriptFile::PrintoutValue(std::string_view printout, std::string_view element) const {
    const TTavoParamNode* node = PrintoutNode(printout, element);
    return node ? node->Value() : std::string_view();
}

}  // namespace tavolin
