#include "notes/note_handler.h"

#include "core/messages.h"
#include "core/text.h"
#include "notes/note_library.h"

namespace tavolin {
namespace {

using note_api::DialogResult;
using note_api::Language;
using note_api::RenameResult;

constexpr int kReserved = 0;

/// Texts cross the boundary zero-terminated; everything else crosses as it is.
struct Terminated {
    std::string Text;
    operator const char*() const { return Text.c_str(); }
};

Terminated Crossing(std::string_view text) {
    return {std::string(text)};
}

template <typename Argument>
Argument Crossing(Argument argument) {
    return argument;
}

template <typename Result, typename... Parameters, typename... Arguments>
Result Call(const std::unique_ptr<NoteLibrary>& library, Result (*NoteLibrary::*function)(Parameters...),
            std::type_identity_t<Result> fallback, Arguments... arguments) {
    return library ? library->Call(function, fallback, Crossing(arguments)...) : fallback;
}

std::string CopyText(const char* text) {
    return text ? text : "";
}

std::vector<std::string> CopyTexts(note_api::Texts texts) {
    std::vector<std::string> copies;
    for (; texts && *texts; ++texts) copies.emplace_back(*texts);
    return copies;
}

std::optional<NoteRow> CopyRow(note_api::Texts cells) {
    return cells ? std::optional(CopyTexts(cells)) : std::nullopt;
}

std::optional<TNoteAmountData> FetchAmount(const std::unique_ptr<NoteLibrary>& library,
                                           bool (*NoteLibrary::*function)(note_api::TNoteVarInfo*)) {
    note_api::TNoteVarInfo line{};
    if (!Call(library, function, false, &line)) return std::nullopt;
    return TNoteAmountData{line.Amount, CopyText(line.FromDate), CopyText(line.ToDate), CopyText(line.Country)};
}

void ShowFailedStart(const std::unique_ptr<NoteLibrary>& library) {
    const char* text = nullptr;
    if (const int code = Call(library, &NoteLibrary::NoteError, -1, &text); code != 0) {
        ShowMessage("Note-fejlkode: " + std::to_string(code) + ": " + CopyText(text));
    }
    ShowMessage("Note DLL'en kunne ikke initiere notesystemet!\nCheck at MainPath i registryet er korrekt");
}

}  // namespace

TNoteHandler::TNoteHandler() = default;

TNoteHandler::~TNoteHandler() {
    Close();
}

void TNoteHandler::LoadNoteDll(const std::filesystem::path& programFolder, std::string_view caseNo,
                               std::string_view startDate, std::string_view endDate) {
    Close();
    std::unique_ptr<NoteLibrary> library = NoteLibrary::Load(programFolder / "Note.so");
    if (!library) {
        ShowMessage("Note DLL kunne ikke loades!\nCheck at DLL'en er tilstede i samme bibliotek som Tavolin.exe");
    } else if (library->ShutdownNotes && Call(library, &NoteLibrary::InitNotes, false, caseNo, startDate, endDate)) {
        fLibrary = std::move(library);
    } else {
        ShowFailedStart(library);
    }
}

void TNoteHandler::Close() {
    Call(fLibrary, &NoteLibrary::ShutdownNotes, note_api::ShutdownResult::NotInitialised);
    fLibrary.reset();
}

bool TNoteHandler::ReadNotes(const std::filesystem::path& file, int position) {
    return Call(fLibrary, &NoteLibrary::ReadNotes, false, file.c_str(), position);
}

bool TNoteHandler::SaveNotes(const std::filesystem::path& file, std::uint16_t saveFlags) {
    return Call(fLibrary, &NoteLibrary::SaveNotes, false, file.c_str(), saveFlags);
}

bool TNoteHandler::ImportNotes(const std::filesystem::path& file) {
    return Call(fLibrary, &NoteLibrary::ImportNotes, false, file.c_str(), kReserved);
}

bool TNoteHandler::NoteEntered(std::string_view varName) const {
    return Call(fLibrary, &NoteLibrary::NoteEntered, false, varName);
}

bool TNoteHandler::NoteLinesEntered(std::string_view varName) const {
    return Call(fLibrary, &NoteLibrary::NoteLinesEntered, false, varName);
}

std::vector<std::string> TNoteHandler::GetNoteVariableList() const {
    return CopyTexts(Call(fLibrary, &NoteLibrary::GetNoteVariables, nullptr));
}

RenameResult TNoteHandler::RenameNote(std::string_view oldName, std::string_view newName) {
    if (Trim(oldName).empty() || Trim(newName).empty()) return RenameResult::NotAvailable;
    return Call(fLibrary, &NoteLibrary::ChangeNoteName, RenameResult::NotAvailable, Trim(oldName), Trim(newName));
}

bool TNoteHandler::AarskiftNoter(note_api::YearChangeMode mode, std::string_view varName, std::string_view secondName,
                                 double value, int nextYear) {
    return Call(fLibrary, &NoteLibrary::AarskiftNoter, false, mode, varName, secondName, value, nextYear);
}

bool TNoteHandler::NoteFormSetVarName(std::string_view varName) {
    return Call(fLibrary, &NoteLibrary::NoteFormSetVarName, false, varName);
}

std::optional<TNoteAmountData> TNoteHandler::GetFirstNoteVarInfo() {
    return FetchAmount(fLibrary, &NoteLibrary::FirstNoteVarInfo);
}

std::optional<TNoteAmountData> TNoteHandler::GetNextNoteVarInfo() {
    return FetchAmount(fLibrary, &NoteLibrary::NextNoteVarInfo);
}

DialogResult TNoteHandler::NoteFormShowModal() {
    return Call(fLibrary, &NoteLibrary::NoteFormShowModal, DialogResult::NotAvailable);
}

DialogResult TNoteHandler::NoteOversigtShowModal() {
    return Call(fLibrary, &NoteLibrary::NoteOversigtShowModal, DialogResult::NotAvailable);
}

bool TNoteHandler::EditNotes() {
    return Call(fLibrary, &NoteLibrary::EditNotes, false);
}

bool TNoteHandler::InitNoteReport(std::string_view reportName, note_api::Audience audience, Language language) {
    return Call(fLibrary, &NoteLibrary::InitNoteReport, false, reportName, audience, language, kReserved);
}

bool TNoteHandler::RepNoteExist(std::string_view varName) const {
    return Call(fLibrary, &NoteLibrary::RepNoteExist, false, varName);
}

std::vector<std::string> TNoteHandler::GetRepNoteVariableList() const {
    return CopyTexts(Call(fLibrary, &NoteLibrary::RepGetNoteVariables, nullptr));
}

std::string TNoteHandler::GetNoteTextStr(std::string_view varName, Language language) const {
    return CopyText(Call(fLibrary, &NoteLibrary::GetNoteText, nullptr, varName, language, kReserved));
}

NoteRow TNoteHandler::GetFirstNoteRowList(std::string_view varName, Language language, std::uint16_t flags) {
    return CopyTexts(Call(fLibrary, &NoteLibrary::GetFirstNoteRow, nullptr, varName, language, flags));
}

std::optional<NoteRow> TNoteHandler::GetNextNoteRowList() {
    return CopyRow(Call(fLibrary, &NoteLibrary::GetNextNoteRow, nullptr));
}

bool TNoteHandler::SetRepVarName(std::string_view varName) {
    return Call(fLibrary, &NoteLibrary::SetRepVarName, false, varName);
}

bool TNoteHandler::SetTotalHeader(std::string_view text) {
    return Call(fLibrary, &NoteLibrary::SetTotalHeader, false, text);
}

std::optional<NoteRow> TNoteHandler::GetNextRepTotalRowList() {
    return CopyRow(Call(fLibrary, &NoteLibrary::GetNextRepTotalRow, nullptr));
}

}  // namespace tavolin
