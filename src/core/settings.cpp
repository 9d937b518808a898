#include "core/settings.h"

#include <fmt/format.h>

#include "core/encoding.h"

namespace tavolin {
namespace {

template <typename Type, typename Variant>
std::optional<Type> OfType(const Variant& value, std::string_view key, std::string_view name,
                           Settings::OtherType other) {
    if (const Type* held = std::get_if<Type>(&value)) return *held;
    if (other == Settings::OtherType::Raises && !std::holds_alternative<std::monostate>(value)) {
        const std::string path = key.empty() ? std::string(name) : fmt::format("{}\\{}", key, name);
        throw WrongSettingType(fmt::format("Indstillingen {} er gemt med en forkert type", path));
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::int32_t> Settings::ReadInteger(std::string_view key, std::string_view name, OtherType other) const {
    return OfType<std::int32_t>(Read(key, name), key, name, other);
}

std::optional<bool> Settings::ReadBool(std::string_view key, std::string_view name, OtherType other) const {
    const std::optional<std::int32_t> number = ReadInteger(key, name, other);
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<double> Settings::ReadFloat(std::string_view key, std::string_view name, OtherType other) const {
    return OfType<double>(Read(key, name), key, name, other);
}

std::optional<std::string> Settings::ReadString(std::string_view key, std::string_view name, OtherType other) const {
    const std::optional<std::string> utf8 = OfType<std::string>(Read(key, name), key, name, other);
    return utf8 ? std::optional(FromUtf8(*utf8)) : std::nullopt;
}

std::optional<std::filesystem::path> Settings::ReadPath(std::string_view key, std::string_view name,
                                                        OtherType other) const {
    return OfType<std::string>(Read(key, name), key, name, other);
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
