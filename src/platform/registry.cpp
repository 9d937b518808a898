#include "platform/registry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include <QFileInfo>
#include <QLocale>
#include <fmt/core.h>

#include "core/files/file_replacement.h"
#include "core/files/paths.h"
#include "core/files/system_file.h"
#include "core/messages.h"
#include "platform/qt_text.h"

namespace tavolin {
namespace {

// QSettings reads everything back as text, so the type is written in front of the value.
constexpr QLatin1StringView kIntegerTag("integer:");
constexpr QLatin1StringView kRealTag("real:");
constexpr QLatin1StringView kTextTag("text:");

QString PathOf(std::string_view key, std::string_view name) {
    QStringList steps = ToQString(key).split('\\', Qt::SkipEmptyParts);
    return (steps << ToQString(name)).join('/');
}

/// The whole text as the number that `Write` writes, with "." as its decimal mark; a number too large for its type, or
/// one that is not finite, is none.
template <typename Number>
std::optional<Number> NumberOf(const QString& digits) {
    const std::string text = digits.toStdString();
    const char* const end = text.data() + text.size();
    Number number{};
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

constexpr std::string_view kSpaces = " \t\v\f";
/// The only spaces that Qt's reader passes over before a line.
constexpr std::string_view kLeadingSpaces = " \t";

enum class LineKind { Blank, Heading, Value, Unreadable };

/// What Qt's reader makes of a line of the file, without the spaces before it. It would run an open quote, or a "\" at
/// the end, on into the lines after it, and it skips a line without "=" outside quotes, so such a line is unreadable. A
/// ";" outside quotes begins a comment. The program writes no unreadable line: it escapes quotes, backslashes and line
/// breaks in its values.
LineKind KindOf(std::string_view line) {
    if (line.empty() || line.front() == ';') return LineKind::Blank;
    bool quoted = false;
    bool hasValue = false;
    for (std::size_t i = 0; i < line.size() && (quoted || line[i] != ';'); ++i) {
        if (line[i] == '\\') {
            if (++i == line.size()) return LineKind::Unreadable;
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == '=' && !quoted) {
            hasValue = true;
        }
    }
    if (quoted) return LineKind::Unreadable;
    if (line.front() == '[') return LineKind::Heading;
    return hasValue ? LineKind::Value : LineKind::Unreadable;
}

struct CheckedFile {
    std::string Readable;
    std::vector<std::string> SetAside;
};

/// The file without its unreadable lines, so that none of them takes the lines after it along. The values under an
/// unreadable heading are set aside too, since their section is not known. Qt reads a heading after another space as
/// a line of the section before it, so such a heading is unreadable.
CheckedFile WithoutUnreadableLines(std::string_view bytes) {
    CheckedFile checked;
    bool headingLost = false;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        const std::size_t next = bytes.substr(end).starts_with("\r\n") ? end + 2 : std::min(end + 1, bytes.size());
        std::string_view line = bytes.substr(0, end);
        line.remove_prefix(std::min(line.find_first_not_of(kLeadingSpaces), line.size()));
        const bool headingToQt = line.starts_with('[');
        line.remove_prefix(std::min(line.find_first_not_of(kSpaces), line.size()));
        LineKind kind = KindOf(line);
        if (kind == LineKind::Heading && !headingToQt) kind = LineKind::Unreadable;
        if (line.starts_with('[')) headingLost = kind == LineKind::Unreadable;
        if (kind == LineKind::Unreadable || (headingLost && kind == LineKind::Value)) {
            checked.SetAside.emplace_back(line.substr(0, line.find_last_not_of(kSpaces) + 1));
        } else {
            checked.Readable.append(bytes.substr(0, next));
        }
        bytes.remove_prefix(next);
    }
    return checked;
}

}  // namespace

TZQRegistry::TZQRegistry() : fStore("Tavolin", "Options") {
    SetAsideUnreadableLines();
}

TZQRegistry::TZQRegistry(const std::filesystem::path& fileName)
    : fStore(PathToQString(fileName), QSettings::IniFormat) {
    SetAsideUnreadableLines();
}

void TZQRegistry::SetAsideUnreadableLines() {
    const std::filesystem::path file = PathFromQString(fStore.fileName());
    const std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes) return;
    CheckedFile checked = WithoutUnreadableLines(*bytes);
    if (checked.SetAside.empty()) return;
    fUnreadableLines = std::move(checked.SetAside);
    // The file is written back without them, as mended values are, and read again. Where it cannot be written, Qt
    // keeps what it read.
    if (!ReplaceFile(file, checked.Readable)) fStore.sync();
}

std::vector<std::string> TZQRegistry::TakeUnreadableLines() {
    return std::exchange(fUnreadableLines, {});
}

bool TZQRegistry::KeyExists(std::string_view key) const {
    const QString prefix = PathOf(key, "");
    return std::ranges::any_of(fStore.allKeys(), [&](const QString& each) { return each.startsWith(prefix); });
}

void TZQRegistry::DeleteValue(std::string_view key, std::string_view name) {
    CheckWritable();
    fStore.remove(PathOf(key, name));
}

void TZQRegistry::CheckWritable() {
    if (fUnwritableReported || fStore.isWritable()) return;
    fUnwritableReported = true;
    const std::filesystem::path folder = PathFromQString(QFileInfo(fStore.fileName()).absolutePath());
    ShowWarning(
        fmt::format("Indstillingerne kan ikke gemmes, fordi der ikke kan skrives i mappen {}", PathText(folder)));
}

Settings::Value TZQRegistry::Read(std::string_view key, std::string_view name) const {
    const QString path = PathOf(key, name);
    const QVariant stored = fStore.value(path);
    if (!stored.isValid() && !fStore.contains(path)) return {};
    // `Write` writes one text. Qt reads a comma outside quotes, as in a decimal comma, as a list, and a text that
    // begins with "@" as another type.
    const bool oneText = stored.typeId() == QMetaType::QString;
    const QString text = oneText ? stored.toString() : stored.toStringList().join(',');
    if (text.startsWith(kTextTag)) {
        return oneText ? Value(text.sliced(kTextTag.size()).toStdString()) : Unreadable::NoValueOfItsType;
    }
    const auto number = [](auto read) { return read ? Value(*read) : Unreadable::NoValueOfItsType; };
    if (text.startsWith(kIntegerTag)) return number(NumberOf<std::int32_t>(text.sliced(kIntegerTag.size())));
    if (text.startsWith(kRealTag)) return number(NumberOf<double>(text.sliced(kRealTag.size())));
    return Unreadable::NoType;
}

void TZQRegistry::Write(std::string_view key, std::string_view name, const Value& value) {
    CheckWritable();
    QString stored;
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
        stored = kIntegerTag + QString::number(*integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
        stored = kRealTag + QString::number(*real, 'g', QLocale::FloatingPointShortest);
    } else {
        stored = kTextTag + QString::fromStdString(std::get<std::string>(value));
    }
    fStore.setValue(PathOf(key, name), stored);
}

}  // namespace tavolin
