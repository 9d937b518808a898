#include "office/word/template_reader.h"

#include <cerrno>

#include "core/desktop.h"
#include "core/encoding.h"
#include "core/error.h"
#include "core/files/file_failure.h"
#include "core/files/file_replacement.h"
#include "core/files/paths.h"
#include "core/files/private_folder.h"
#include "core/files/system_file.h"
#include "office/ooxml/compound_file.h"
#include "office/ooxml/office_format.h"
#include "office/word/printout_status.h"

namespace tavolin {

WordDocument TemplateReader::Read(const std::filesystem::path& file) {
    if (!fConverted.contains(file)) {
        FileReading reading = ReadFileOrError(file);
        if (!reading.Content) {
            if (reading.SystemError == ENOENT) throw ETavoExcpt(Error::TemplateNotFound, PathText(file));
            // A folder, a loop of links or a file that the adviser may not read is theirs to mend.
            throw EPlainFailure(Error::Read, NotReadText(file, reading.SystemError));
        }
        const std::string& bytes = reading.Content->Bytes;
        const bool legacy = DetectOfficeFormat(bytes) == OfficeFormat::Legacy;
        if (!legacy) {
            Package package(bytes);
            if (IsWordPackage(package)) return WordDocument(std::move(package));
        }
        // What is left of the packages that LibreOffice can help with are those saved as "Strict Open XML".
        fConverted[file] = Convert(file, bytes, legacy ? ".doc" : ".dotx");
    }
    return WordDocument(Package(fConverted.at(file)));
}

/// LibreOffice gets a copy: it would leave a lock file beside the template, and is misled by a wrong extension.
std::string TemplateReader::Convert(const std::filesystem::path& file, std::string_view bytes, const char* extension) {
    // A document that a password protects is kept in a compound file too, but it is no document of the old format,
    // and LibreOffice may take it for a text and "convert" it.
    if (IsEncryptedPackage(bytes)) throw PackageError("Skabelonen er beskadiget eller beskyttet med en adgangskode");
    const PrivateFolder folder;
    std::filesystem::path copy = (folder / "skabelon").replace_extension(extension);
    if (const std::error_code failure = ReplaceFile(copy, bytes))
        throw std::filesystem::filesystem_error("", copy, failure);
    const Desktop::Conversion result = fDesktop.Convert({copy}, "docx", folder.Path());
    auto converted =
        result == Desktop::Conversion::Done ? ReadWholeFile(copy.replace_extension(".docx")) : std::nullopt;
    if (!converted) RaiseNotConverted(result, "skabelonen " + PathText(file));
    return std::move(*converted);
}

}  // namespace tavolin
