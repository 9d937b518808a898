#include "platform/registry.h"

#include <algorithm>

#include <QFileInfo>
#include <QLocale>
#include <fmt/core.h>

#include "core/files/paths.h"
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

}  // namespace

TZQRegistry::TZQRegistry() : fStore("Tavolin", "Options") {}

TZQRegistry::TZQRegistry(const std::filesystem::path& fileName)
    : fStore(PathToQString(fileName), QSettings::IniFormat) {}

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
    const QString stored = fStore.value(PathOf(key, name)).toString();
    if (stored.startsWith(kTextTag)) return stored.sliced(kTextTag.size()).toStdString();

    Value value;
    bool valid = false;
    if (stored.startsWith(kIntegerTag)) value = stored.sliced(kIntegerTag.size()).toInt(&valid);
    if (stored.startsWith(kRealTag)) value = stored.sliced(kRealTag.size()).toDouble(&valid);
    return valid ? value : Value();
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
