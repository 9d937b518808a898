#include "office/excel/workbook_file.h"

#include <array>

#include "core/desktop.h"
#include "core/encoding.h"
#include "core/files/file_failure.h"
#include "core/files/file_replacement.h"
#include "core/files/paths.h"
#include "core/files/private_folder.h"
#include "core/files/system_file.h"
#include "office/excel/xlsx/workbook.h"
#include "office/excel/xlsx/workbook_error.h"
#include "office/ooxml/compound_file.h"
#include "office/ooxml/office_format.h"

namespace tavolin {

namespace fs = std::filesystem;

namespace {

/// Excel and LibreOffice each keep a lock file beside a workbook that they have open.
bool HasLockFile(const fs::path& file) {
    const std::string name = file.filename().string();
    return FileExists(file.parent_path() / ("~$" + name)) || FileExists(file.parent_path() / (".~lock." + name + '#'));
}

bool IsHeldOpen(const fs::path& file) {
    std::error_code unresolved;
    const fs::path target = fs::canonical(file, unresolved);
    return HasLockFile(file) || (!unresolved && HasLockFile(target));
}

bool IsLegacy(const fs::path& file) {
    constexpr std::size_t kSignatureLength = 8;
    std::array<char, kSignatureLength> start{};
    TTavoWin32File reader(file);
    return reader.Open(TTavoWin32File::Mode::Read) && reader.Read(start) &&
           DetectOfficeFormat({start.data(), start.size()}) == OfficeFormat::Legacy;
}

void Write(const fs::path& file, std::string_view bytes) {
    const std::error_code error = ReplaceFile(file, bytes);
    if (!error) return;
    throw WorkbookError("Filen kunne ikke gemmes: " + WriteFailureWords(error.value()));
}

}  // namespace

fs::path WorkbookPath(const fs::path& name) {
    fs::path file = FullPath(name);
    if (!file.has_extension()) file += kWorkbookExtension;
    if (!HasExtension(file, kWorkbookExtension) && !HasExtension(file, ".xls"))
        throw WorkbookError("Filnavnet skal ende på .xlsx eller .xls"_dk);
    return file;
}

std::string ReadWorkbookBytes(const fs::path& file) {
    FileReading reading = ReadFileOrError(file);
    if (!reading.Content) throw WorkbookError("Filen kunne ikke læses: "_dk + ReadFailureWords(reading.SystemError));
    return std::move(reading.Content->Bytes);
}

std::string ConvertLegacyWorkbook(Desktop& desktop, std::string_view bytes) {
    // A workbook that a password protects is kept in a compound file too, but it is no workbook of the old format,
    // and LibreOffice may take it for a text and "convert" it.
    if (IsEncryptedPackage(bytes)) throw WorkbookError("Filen er beskadiget eller beskyttet med en adgangskode");
    const PrivateFolder folder;
    const fs::path copy = folder / "Mappe.xls";
    Write(copy, bytes);
    const Desktop::Conversion result = desktop.Convert({copy}, kWorkbookExtension.substr(1), folder.Path());
    if (result == Desktop::Conversion::Failed)
        throw WorkbookError("Filen er beskadiget eller beskyttet med en adgangskode");
    if (result == Desktop::Conversion::NoConverter)
        throw WorkbookError("Filen har det gamle Excel-format, som kun kan læses, når LibreOffice er installeret"_dk);
    return ReadWorkbookBytes(fs::path(copy).replace_extension(kWorkbookExtension));
}

void SaveWorkbook(const Workbook& workbook, const fs::path& file) {
    if (IsHeldOpen(file)) throw WorkbookError("Filen er åben i et andet program. Luk den, og prøv igen."_dk);
    if (IsLegacy(file)) throw WorkbookError("Filen har det gamle Excel-format og kan ikke overskrives");
    Write(file, workbook.ToBytes());
}

}  // namespace tavolin
