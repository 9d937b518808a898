#include "core/files/document_probe.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>
#include <sys/stat.h>

#include "core/files/paths.h"
#include "core/files/read_file.h"
#include "core/files/system_file.h"
#include "core/number_text.h"
#include "core/symbol_code.h"
#include "core/text.h"

namespace tavolin {
namespace {

constexpr std::size_t kTagLength = 4;
constexpr char kNumberType = 'N';

/// Fewer than `count` when the data runs out.
std::string ReadBytes(EReadFile& reader, std::size_t count) {
    std::string bytes;
    while (bytes.size() < count && !reader.Peek().empty()) bytes += static_cast<char>(reader.ReadByte());
    return bytes;
}

/// The table is "Perioder:002;" and an entry such as "Periode001:01.01.2023 - 30.06.2023;" for each period.
Error ReadPeriodTable(EReadFile& reader, DocumentFileInfo& info) {
    constexpr std::size_t kHeadLength = 13, kCountOffset = 9, kCountLength = 3;
    constexpr std::size_t kEntryLength = 35, kTextOffset = 11, kTextLength = 23;

    const std::string head = ReadBytes(reader, kHeadLength);
    if (head.size() < kHeadLength) return Error::Read;
    int count = 0;
    for (const signed char digit : head.substr(kCountOffset, kCountLength)) count = count * 10 + (digit - '0');

    info.Periods.emplace();
    for (int i = 0; i < count; ++i) {
        const std::string entry = ReadBytes(reader, kEntryLength);
        if (entry.size() < kEntryLength) return Error::Read;
        info.Periods->push_back(entry.substr(kTextOffset, kTextLength));
    }
    info.DataPosition = reader.Tell();
    return Error::None;
}

std::string ReadTag(EReadFile& reader) {
    while (!reader.Peek().empty() && IsControl(reader.Peek().front())) reader.Skip(1);
    return ReadBytes(reader, kTagLength);
}

std::string ReadValue(EReadFile& reader) {
    constexpr std::size_t kMaxLength = 78;
    std::string value;
    for (unsigned char byte = reader.ReadByte(); byte >= ' '; byte = reader.ReadByte()) {
        const char character = byte == '#' ? reader.ReadEscapedChar() : static_cast<char>(byte);
        if (value.size() < kMaxLength) value += character;
    }
    return value;
}

/// False when the value is not wholly a number that a year can be.
bool TakeYear(std::string_view value, int& year) {
    value = TrimLeft(value);
    if (value.starts_with('+')) value.remove_prefix(1);
    const std::string text = NormalizeDecimalComma(value);
    const char* const end = text.data() + text.size();

    double number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error == std::errc::result_out_of_range || !(std::abs(number) <= std::numeric_limits<int>::max())) return false;
    year = static_cast<int>(number);
    return stop == end;
}

Error GetTaxYear(EReadFile& reader, DocumentFileInfo& info) {
    const Symbol yearCode = SymbolCode("AarsTal");
    const Symbol caseCode = SymbolCode("SagsNr");

    reader.ReadLine(0);
    Error result = ReadBytes(reader, kTagLength) == "@SFB" ? Error::None : Error::DocumentFormat;
    for (int found = 0; found < 2;) {
        const std::string tag = ReadTag(reader);
        if (tag.size() < kTagLength || tag == "@EFB") break;
        const bool isNumber = reader.ReadByte() == kNumberType;
        if (reader.PastEnd()) break;
        const std::string value = ReadValue(reader);

        const Symbol code = ReadSymbol(tag.data());
        if (code == yearCode) {
            if (!isNumber) return Error::DocumentFormat;
            if (!TakeYear(value, info.Year)) result = Error::DocumentFormat;
            ++found;
        } else if (code == caseCode) {
            if (isNumber) return Error::DocumentFormat;
            info.CaseNumber = value;
            ++found;
        }
    }
    return result;
}

/// Why the name is not that of a file to read, or 0 when it is. A name that cannot be looked up is not always missing:
/// its folder may be barred, or a part of its path a file.
int WhyNoFile(const std::filesystem::path& name) {
    struct stat status{};
    if (::stat(name.c_str(), &status) != 0) return errno;
    if (S_ISDIR(status.st_mode)) return EISDIR;
    return S_ISREG(status.st_mode) ? 0 : EINVAL;
}

Error Probe(DocumentFileInfo& info) {
    if (const int why = WhyNoFile(info.FileName); why != 0) {
        info.SystemError = why;
        return Error::FileNotFound;
    }
    TTavoWin32File file(info.FileName);
    if (!file.Open(TTavoWin32File::Mode::Read)) {
        info.SystemError = file.LastError();
        return Error::Read;
    }
    TTavoDiskFile disk(file);
    EReadFile reader(disk);

    Error result = reader.Peek().starts_with("Perioder") ? ReadPeriodTable(reader, info) : Error::None;
    if (result == Error::None) result = GetTaxYear(reader, info);
    return reader.HasError() ? Error::Read : result;
}

}  // namespace

DocumentFileInfo GetDocumentFileInfo(const std::filesystem::path& fileName) {
    const std::string_view name = Trim(fileName.native());
    if (name.empty()) return {.Result = Error::IllegalCall};
    DocumentFileInfo info{.FileName = FullPath(name)};
    info.Result = Probe(info);
    return info;
}

}  // namespace tavolin
