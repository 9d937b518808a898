#include "document/file/document_file.h"

#include <cerrno>
#include <system_error>

#include <fmt/core.h>

#include "core/encoding.h"
#include "core/files/file_replacement.h"
#include "core/files/paths.h"
#include "core/files/read_file.h"
#include "core/files/write_file.h"
#include "document/document.h"
#include "document/document_notes.h"
#include "document/saved_state.h"
#include "script/document/document_api.h"

namespace tavolin {
namespace {

constexpr std::string_view kFirstLine = "0\n";
constexpr std::string_view kEndMark = "@EOF";
constexpr std::size_t kMaxLineLength = 100;

/// Names the file that the user chose, with the reason in words.
[[noreturn]] void RaiseNotSaved(const std::filesystem::path& target, int systemError, std::string_view step) {
    RaiseNotWritten(Error::Write, "Dokumentet blev ikke gemt", target, systemError, step, "TTavoDoc::DoSaveDoc");
}

[[noreturn]] void RaiseNotSaved(const std::filesystem::path& target, const TTavoWin32File& file) {
    RaiseNotSaved(target, file.LastError(), file.StepText());
}

void SavePeriodInformation(const TTavoDoc& document, const std::filesystem::path& target, TTavoWin32File& file) {
    std::string table = fmt::format("Perioder:{:03};", document.Periods().size());
    int number = 0;
    for (const TTavoDoc* period : document.Periods()) {
        table += fmt::format("Periode{:03}:{};", ++number, FormatPeriodText(period->Period()));
    }
    if (!file.Write(table)) {
        RaiseNotWritten(Error::Write, "Dokumentet blev ikke gemt!", target, file.LastError(), {},
                        "TTavoMainDoc::SavePeriodInformation");
    }
}

/// A form that is there but cannot be built would silently leave its values out.
std::unique_ptr<EForm> RequireForm(EDocumentAPI& script, std::string_view name) {
    std::unique_ptr<EForm> form = script.NewForm(SymbolCode(name));
    if (!form) throw ETavoExcpt(Error::FormNotDefined, name, "TTavoDoc::DoSaveDoc");
    return form;
}

void WriteValues(EDocumentAPI& script, EWriteFile& writer, SaveFlags flags) {
    if (flags & kSaveAllValues) return script.SaveValues(writer);
    const std::unique_ptr<EForm> baseData = RequireForm(script, "GrundOplys");
    const std::unique_ptr<EForm> balances = flags & kSaveOpeningBalances ? RequireForm(script, "PrimoOplys") : nullptr;
    script.SaveFormValues(writer, baseData.get(), balances.get());
}

void WritePart(TTavoDoc& document, const std::filesystem::path& target, TTavoWin32File& file, SaveFlags flags) {
    TTavoDiskFile disk(file);
    EWriteFile writer(disk);
    writer.WriteString(kFirstLine);
    file.SetStepText("Skriver til midlertidig fil");
    try {
        WriteValues(document.Script(), writer, flags);
    } catch (const ETavoExcpt&) {
        if (writer.HasError()) RaiseNotSaved(target, file);
        throw;
    }
    file.SetStepText("Skriver @EOF til fil");
    writer.WriteString(kEndMark);
    writer.WriteByte('\n');
    writer.Flush();
    if (writer.HasError()) RaiseNotSaved(target, file);
}

void AppendNotes(TTavoDoc& document, const std::filesystem::path& target, const std::filesystem::path& file,
                 SaveFlags flags) {
    // The server tells only that it failed, but the system's reason usually outlives the call.
    errno = 0;
    if (!document.Notes().SaveNotes(file, flags)) {
        RaiseNotSaved(target, errno != 0 ? errno : EIO, "Skriver noter til fil");
    }
}

bool ReadEndMark(EReadFile& reader) {
    // The CR that closes the block of values reads as an empty line.
    std::string line = reader.ReadLine(kMaxLineLength);
    if (line.empty()) line = reader.ReadLine(kMaxLineLength);
    return line == kEndMark;
}

/// Raises every failure but one: that the target is no longer as the replacement requires.
std::error_code WriteAndCommit(TTavoDoc& document, const std::filesystem::path& target, SaveFlags flags,
                               FileReplacement& replacement) {
    RemoveLeftoverTemporaryFiles(target);
    if (const std::error_code error = replacement.Begin()) {
        RaiseNotSaved(target, error.value(), "Åbner dokumentfil"_dk);
    }

    TTavoWin32File& file = replacement.File();
    if (document.HasPeriods()) SavePeriodInformation(document, target, file);
    for (TTavoDoc* period : document.Periods()) WritePart(*period, target, file, flags);
    if (flags & kSaveNotes) AppendNotes(document, target, file.GetFileName(), flags);

    const std::error_code error = replacement.Commit();
    if (error && error != FileReplacement::TargetChanged())
        RaiseNotSaved(target, error.value(), "Erstatter dokumentfil");
    return error;
}

}  // namespace

std::optional<FileStamp> WriteDocFile(TTavoDoc& document, const std::filesystem::path& target, SaveFlags flags) {
    FileReplacement replacement(target);
    WriteAndCommit(document, target, flags, replacement);
    return replacement.Written();
}

bool ReplaceDocFile(TTavoDoc& document, const std::filesystem::path& target, SaveFlags flags,
                    const std::optional<FileStamp>& seen, std::optional<FileStamp>& written) {
    FileReplacement replacement(target);
    replacement.RequireTarget(seen);
    if (WriteAndCommit(document, target, flags, replacement)) return false;
    written = replacement.Written();
    return true;
}

Error ReadDocPart(TTavoDoc& document, EReadFile& reader) {
    const SavedState before(document.Script());
    try {
        reader.ReadLine(kMaxLineLength);
        document.Script().LoadValues(reader);
    } catch (...) {
        before.Restore();
        throw;
    }
    if (ReadEndMark(reader)) return Error::None;
    before.Restore();
    return Error::DocumentFormat;
}

}  // namespace tavolin
