#include "document/file/opening.h"

#include "core/files/file_replacement.h"
#include "core/files/paths.h"
#include "core/files/read_file.h"
#include "core/files/system_file.h"
#include "document/document.h"
#include "document/document_notes.h"
#include "document/document_view.h"
#include "document/file/document_file.h"
#include "document/script_names.h"
#include "document/text_import.h"
#include "script/document/document_api.h"

namespace tavolin {
namespace {

using namespace script_names;

/// Lets the script derive again what follows from the municipalities, with this installation's lists.
Error RefreshAfterRead(TTavoDoc& document) {
    for (const Municipality& municipality : kMunicipalities) {
        const ReadResult<std::string> name = document.GetVarValue(municipality.Variable);
        if (!name) return name.Index;
        if (name.Value == "Kommunenavn") continue;
        if (const Error error = document.WriteVariable(municipality.Variable, name.Value); error != Error::None) {
            return error;
        }
    }
    const std::string level = document.GetVarText(kFacilityLevel);
    if (static_cast<signed char>(level[0]) < kFullFacility[0]) {
        if (const Error error = document.WriteVariable(kFacilityLevel, kFullFacility); error != Error::None) {
            return error;
        }
    }
    return document.RunProcedure(kAfterLoading);
}

/// Base calculations and the file of a year change are only something to start from.
bool IsUsersFile(const std::filesystem::path& file) {
    return HasExtension(file, ".tvk") && file.native().find(kYearChangeFileName) == std::string::npos;
}

void RunImports(TTavoDoc& document, const OpenOptions& options) {
    // Years' scripts may count on each of these runs. One without the procedure is fine.
    const auto runOwnerChange = [&] { static_cast<void>(document.RunProcedure(kOwnerChange)); };
    runOwnerChange();
    if (!options.NotesFile.empty()) document.Notes().ImportNotes(options.NotesFile);
    if (!options.TextFile.empty()) {
        ImportTxtFile(document, options.TextFile);
        runOwnerChange();
    }
    runOwnerChange();
}

}  // namespace

Error OpenDoc(TTavoDoc& document, const std::filesystem::path& file, const OpenOptions& options) {
    document.SetFilePath({});
    RemoveLeftoverTemporaryFiles(file);
    std::optional<FileContent> read = ReadFileOrError(file).Content;
    if (!read) return Error::FileNotFound;
    TTavoMemoryFile content = TTavoMemoryFile::FromBytes(std::move(read->Bytes));
    EReadFile reader(content);
    reader.Seek(options.DataPosition);

    for (TTavoDoc* period : document.Periods()) {
        if (const Error error = ReadDocPart(*period, reader); error != Error::None) return error;
        if (options.OnValuesRead) options.OnValuesRead();
        // The values stand even where the script cannot follow them up.
        static_cast<void>(RefreshAfterRead(*period));
    }
    const std::int64_t notesPosition = reader.Tell();
    const bool notesRead = document.Notes().LoadNotes(file, notesPosition, content.Bytes().substr(notesPosition));
    if (notesRead && IsUsersFile(file)) document.SetFilePath(file, read->Stamp);

    if (!document.HasPeriods()) RunImports(document, options);
    document.View().RefreshNoteMarks();
    document.UpdateAllForms();
    return notesRead ? Error::None : Error::Read;
}

}  // namespace tavolin
