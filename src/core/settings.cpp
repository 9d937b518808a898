#include "core/settings.h"

#include <fmt/format.h>

#include "core/encoding.h"
#include "core/messages.h"

namespace tavolin {
namespace {

std::string Describe(const SettingName& setting, std::string_view fault) {
    const std::string path =
        setting.Key.empty() ? std::string(setting.Name) : fmt::format("{}\\{}", setting.Key, setting.Name);
    if (setting.Shown.empty()) return fmt::format("Indstillingen {} {}", path, fault);
    return fmt::format("{} ({}) {}", setting.Shown, path, fault);
}

}  // namespace

void CheckedReading::Replace(const SettingName& setting, const Settings::Value& fallback, Fault fault) {
    if (std::holds_alternative<std::monostate>(fallback)) {
        fSettings.DeleteValue(setting.Key, setting.Name);
    } else {
        fSettings.Write(setting.Key, setting.Name, fallback);
    }
    if (!fMended.emplace(setting.Key, setting.Name).second) return;
    fFailures.push_back(Describe(setting, fault == Fault::WrongType ? std::string_view("er gemt med en forkert type")
                                                                    : "har en ugyldig værdi"_dk));
}

template <typename Type>
std::optional<Type> CheckedReading::Read(const SettingName& setting, const Settings::Value& fallback) {
    const Settings::Value value = fSettings.Read(setting.Key, setting.Name);
    if (const Type* held = std::get_if<Type>(&value)) return *held;
    if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
    const auto* unreadable = std::get_if<Settings::Unreadable>(&value);
    Replace(
        setting, fallback,
        unreadable && *unreadable == Settings::Unreadable::NoValueOfItsType ? Fault::InvalidValue : Fault::WrongType);
    if (const Type* held = std::get_if<Type>(&fallback)) return *held;
    return std::nullopt;
}

std::optional<std::int32_t> CheckedReading::Integer(const SettingName& setting, std::int32_t fallback,
                                                    SettingRange<std::int32_t> range) {
    const std::optional<std::int32_t> number = Read<std::int32_t>(setting, fallback);
    if (!number || range.Contains(*number)) return number;
    Replace(setting, fallback, Fault::InvalidValue);
    return fallback;
}

std::optional<bool> CheckedReading::Bool(const SettingName& setting, bool fallback) {
    const std::optional<std::int32_t> number = Integer(setting, fallback ? 1 : 0);
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<double> CheckedReading::Float(const SettingName& setting, double fallback, SettingRange<double> range) {
    const std::optional<double> number = Read<double>(setting, fallback);
    if (!number || range.Contains(*number)) return number;
    Replace(setting, fallback, Fault::InvalidValue);
    return fallback;
}

std::optional<std::string> CheckedReading::String(const SettingName& setting, std::string_view fallback) {
    const std::optional<std::string> utf8 = Read<std::string>(setting, ToUtf8(fallback));
    return utf8 ? std::optional(FromUtf8(*utf8)) : std::nullopt;
}

std::optional<std::filesystem::path> CheckedReading::Path(const SettingName& setting) {
    return Read<std::string>(setting, {});
}

void CheckedReading::Mend(const SettingName& setting, double fallback) {
    Replace(setting, fallback, Fault::InvalidValue);
}

void CheckedReading::Report() {
    std::vector<std::string> failures;
    for (const std::string& line : fSettings.TakeUnreadableLines()) {
        failures.push_back("Linjen \"" + FromUtf8(line) + "\" kan ikke læses"_dk);
    }
    failures.insert(failures.end(), fFailures.begin(), fFailures.end());
    if (failures.empty()) return;
    std::string text = "Disse indstillinger kunne ikke bruges, og hver er sat tilbage til sin standardværdi:"_dk;
    for (const std::string& failure : failures) text.append("\n").append(failure);
    fFailures.clear();
    fMended.clear();
    ShowMessageBox({.Text = text, .Icon = MessageIcon::Warning});
}

void Settings::WriteInteger(std::string_view key, std::string_view name, std::int32_t value) {
    Write(key, name, value);
}

void Settings::WriteBool(std::string_view key, std::string_view name, bool value) {
    WriteInteger(key, name, value ? 1 : 0);
}

void Settings::WriteFloat(std::string_view key, std::string_view name, double value) {
    Write(key, name, value);
}

void Settings::WriteString(std::string_view key, std::string_view name, std::string_view value) {
    Write(key, name, ToUtf8(value));
}

void Settings::WritePath(std::string_view key, std::string_view name, const std::filesystem::path& value) {
    Write(key, name, value.native());
}

}  // namespace tavolin
