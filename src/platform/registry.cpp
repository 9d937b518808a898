#include "platform/registry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include <QFileInfo>
#include <QLocale>
#include <QTemporaryFile>

#include "core/files/file_replacement.h"
#include "core/files/paths.h"
#include "core/files/system_file.h"
#include "core/messages.h"
#include "platform/qt_text.h"
#include "platform/settings_lines.h"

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

/// Qt reads settings only from a file, so the text is read from a private copy, and its values take the place of
/// those that the store holds. Where no copy can be made, the store keeps what it read.
void TakeValuesOf(std::string_view text, QSettings& store) {
    QTemporaryFile copy;
    const auto size = static_cast<qint64>(text.size());
    if (!copy.open() || copy.write(text.data(), size) != size || !copy.flush()) return;
    const QSettings read(copy.fileName(), QSettings::IniFormat);
    store.clear();
    for (const QString& key : read.allKeys()) store.setValue(key, read.value(key));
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
    // What a write-back that was stopped left beside the file.
    RemoveLeftoverTemporaryFiles(file);
    const std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes) return;
    CheckedSettingsText checked = WithoutUnreadableLines(*bytes);
    if (checked.SetAside.empty()) return;
    fUnreadableLines = std::move(checked.SetAside);
    // The file is written back without them, as mended values are, and read again. Where it cannot be written, its
    // text without them is read all the same, since a line set aside may have taken the lines after it along; those
    // values then last until the program ends.
    if (const std::error_code notWritten = ReplaceFile(file, checked.Readable)) {
        TakeValuesOf(checked.Readable, fStore);
    } else {
        fStore.sync();
    }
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
    if (fUnwritableReported) return;
    // Qt makes a file where it may write in the folder, and replaces one with a file that it writes beside it, so it
    // needs the folder as well as the file.
    const QFileInfo file(fStore.fileName());
    const QFileInfo folder(file.absolutePath());
    const bool fileWritable = fStore.isWritable();
    if (fileWritable && (!file.exists() || folder.isWritable())) return;
    fUnwritableReported = true;
    const std::string where = file.exists() && !fileWritable
                                  ? "filen " + PathText(PathFromQString(file.absoluteFilePath()))
                                  : "mappen " + PathText(PathFromQString(folder.absoluteFilePath()));
    ShowWarning("Indstillingerne kan ikke gemmes, fordi der ikke kan skrives i " + where);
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
