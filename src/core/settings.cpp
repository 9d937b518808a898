#include "core/settings.h"

#include <fmt/format.h>

#include "core/encoding.h"
#include "core/messages.h"

namespace tavolin {
namespace {

template <typename Type, typename Variant>
std::optional<Type> OfType(const Variant& value) {
    if (const Type* held = std::get_if<Type>(&value)) return *held;
    return std::nullopt;
}

}  // namespace

std::optional<std::int32_t> Settings::ReadInteger(std::string_view key, std::string_view name) const {
    return OfType<std::int32_t>(Read(key, name));
}

std::optional<bool> Settings::ReadBool(std::string_view key, std::string_view name) const {
    const std::optional<std::int32_t> number = ReadInteger(key, name);
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<double> Settings::ReadFloat(std::string_view key, std::string_view name) const {
    return OfType<double>(Read(key, name));
}

std::optional<std::string> Settings::ReadString(std::string_view key, std::string_view name) const {
    const std::optional<std::string> utf8 = OfType<std::string>(Read(key, name));
    return utf8 ? std::optional(FromUtf8(*utf8)) : std::nullopt;
}

std::optional<std::filesystem::path> Settings::ReadPath(std::string_view key, std::string_view name) const {
    return OfType<std::string>(Read(key, name));
}

template <typename Type>
std::optional<Type> Settings::Checked(std::string_view key, std::string_view name, const Value& fallback) {
    const Value value = Read(key, name);
    if (const Type* held = std::get_if<Type>(&value)) return *held;
    if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
    if (std::holds_alternative<std::monostate>(fallback)) {
        DeleteValue(key, name);
    } else {
        Write(key, name, fallback);
    }
    const std::string path = key.empty() ? std::string(name) : fmt::format("{}\\{}", key, name);
    throw WrongSettingType(fmt::format("Indstillingen {} er gemt med en forkert type", path));
}

std::int32_t Settings::CheckedInteger(std::string_view key, std::string_view name, std::int32_t fallback) {
    return Checked<std::int32_t>(key, name, fallback).value_or(fallback);
}

bool Settings::CheckedBool(std::string_view key, std::string_view name, bool fallback) {
    return CheckedInteger(key, name, fallback ? 1 : 0) != 0;
}

std::optional<std::filesystem::path> Settings::CheckedPath(std::string_view key, std::string_view name) {
    return Checked<std::string>(key, name, {});
}

template <typename Type>
std::optional<Type> CheckedReading::Read(std::string_view key, std::string_view name, const Settings::Value& fallback) {
    try {
        return fSettings.Checked<Type>(key, name, fallback);
    } catch (const WrongSettingType& failure) {
        fFailures.emplace_back(failure.Message());
        return std::get<Type>(fallback);
    }
}

std::optional<std::int32_t> CheckedReading::Integer(std::string_view key, std::string_view name,
                                                    std::int32_t fallback) {
    return Read<std::int32_t>(key, name, fallback);
}

std::optional<bool> CheckedReading::Bool(std::string_view key, std::string_view name, bool fallback) {
    const std::optional<std::int32_t> number = Integer(key, name, fallback ? 1 : 0);
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<double> CheckedReading::Float(std::string_view key, std::string_view name, double fallback) {
    return Read<double>(key, name, fallback);
}

std::optional<std::string> CheckedReading::String(std::string_view key, std::string_view name,
                                                  std::string_view fallback) {
    const std::optional<std::string> utf8 = Read<std::string>(key, name, ToUtf8(fallback));
    return utf8 ? std::optional(FromUtf8(*utf8)) : std::nullopt;
}

void CheckedReading::Report() {
    if (fFailures.empty()) return;
    std::string text;
    for (const std::string& failure : fFailures) text.append(text.empty() ? "" : "\n").append(failure);
    fFailures.clear();
    ShowMessageBox({.Text = text, .Icon = MessageIcon::Critical});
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
