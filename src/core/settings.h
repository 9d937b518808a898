#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/error.h"

namespace tavolin {

/// What a checked read throws for a value stored with another type. The value is the user's, not a fault of the
/// program, so its message alone is shown.
class WrongSettingType : public ETavoExcpt {
public:
    explicit WrongSettingType(std::string_view message) : ETavoExcpt(Error::Unspecified, message) {}
};

/// The user's options: typed values under keys. A key is a path below the program's options key, with backslashes
/// between its names ("Screen\\DEF"); `kOptionsKey` is that key itself. A value of another type counts as missing,
/// except in a checked read.
class Settings {
public:
    static constexpr std::string_view kOptionsKey = "";

    virtual ~Settings() = default;

    /// Whether any value lies under the key or under one of its sub-keys.
    virtual bool KeyExists(std::string_view key) const = 0;
    virtual void DeleteValue(std::string_view key, std::string_view name) = 0;

    std::optional<std::int32_t> ReadInteger(std::string_view key, std::string_view name) const;
    std::optional<bool> ReadBool(std::string_view key, std::string_view name) const;
    std::optional<double> ReadFloat(std::string_view key, std::string_view name) const;
    std::optional<std::string> ReadString(std::string_view key, std::string_view name) const;
    std::optional<std::filesystem::path> ReadPath(std::string_view key, std::string_view name) const;

    /// Checked reads, of the options that the user is told about when they are stored with another type: such a
    /// value raises `WrongSettingType`, but first the fallback takes its place (a path is deleted), so that the
    /// message is given once and not at every start. A missing value gives the fallback.
    std::int32_t CheckedInteger(std::string_view key, std::string_view name, std::int32_t fallback);
    bool CheckedBool(std::string_view key, std::string_view name, bool fallback);
    std::optional<std::filesystem::path> CheckedPath(std::string_view key, std::string_view name);

    void WriteInteger(std::string_view key, std::string_view name, std::int32_t value);
    void WriteBool(std::string_view key, std::string_view name, bool value);
    void WriteFloat(std::string_view key, std::string_view name, double value);
    void WriteString(std::string_view key, std::string_view name, std::string_view value);
    void WritePath(std::string_view key, std::string_view name, const std::filesystem::path& value);

protected:
    /// Nothing, an integer, a real number or a text in UTF-8.
    using Value = std::variant<std::monostate, std::int32_t, double, std::string>;

    virtual Value Read(std::string_view key, std::string_view name) const = 0;
    virtual void Write(std::string_view key, std::string_view name, const Value& value) = 0;

private:
    friend class CheckedReading;

    /// The value when it has the type; otherwise mends it with `fallback`, or deletes it for none, and raises.
    template <typename Type>
    std::optional<Type> Checked(std::string_view key, std::string_view name, const Value& fallback);
};

/// Checked reads of options that are written back together: a value of another type must not keep those after it
/// from being read, or their defaults would be written over them. Each such value is mended with its fallback, which
/// the read gives, and `Report` tells of all of them in one message. A missing value gives none.
class CheckedReading {
public:
    explicit CheckedReading(Settings& settings) : fSettings(settings) {}

    bool KeyExists(std::string_view key) const { return fSettings.KeyExists(key); }
    std::optional<std::int32_t> Integer(std::string_view key, std::string_view name, std::int32_t fallback);
    std::optional<bool> Bool(std::string_view key, std::string_view name, bool fallback);
    std::optional<double> Float(std::string_view key, std::string_view name, double fallback);
    std::optional<std::string> String(std::string_view key, std::string_view name, std::string_view fallback);

    /// Shows the message of the values that were of another type, if any, and forgets them.
    void Report();

private:
    template <typename Type>
    std::optional<Type> Read(std::string_view key, std::string_view name, const Settings::Value& fallback);

    Settings& fSettings;
    std::vector<std::string> fFailures;
};

}  // namespace tavolin
