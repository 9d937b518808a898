#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tavolin {

/// The user's options: typed values under keys. A key is a path below the program's options key, with backslashes
/// between its names ("Screen\\DEF"); `kOptionsKey` is that key itself. The program reads them only through a
/// `CheckedReading`.
class Settings {
public:
    static constexpr std::string_view kOptionsKey = "";

    virtual ~Settings() = default;

    /// Whether any value lies under the key or under one of its sub-keys.
    virtual bool KeyExists(std::string_view key) const = 0;
    virtual void DeleteValue(std::string_view key, std::string_view name) = 0;

    void WriteInteger(std::string_view key, std::string_view name, std::int32_t value);
    void WriteBool(std::string_view key, std::string_view name, bool value);
    void WriteFloat(std::string_view key, std::string_view name, double value);
    void WriteString(std::string_view key, std::string_view name, std::string_view value);
    void WritePath(std::string_view key, std::string_view name, const std::filesystem::path& value);

protected:
    /// A stored value that the program cannot have written: of no type that it writes, or no value of its type.
    enum class Unreadable { NoType, NoValueOfItsType };
    /// Nothing, an integer, a real number, a text in UTF-8, or what was stored in their place.
    using Value = std::variant<std::monostate, std::int32_t, double, std::string, Unreadable>;

    virtual Value Read(std::string_view key, std::string_view name) const = 0;
    virtual void Write(std::string_view key, std::string_view name, const Value& value) = 0;
    /// The lines of the stored options that could not be read, in UTF-8, each given once. Whatever stood on them is
    /// missing.
    virtual std::vector<std::string> TakeUnreadableLines() { return {}; }

private:
    friend class CheckedReading;
};

/// Where a stored option is read: its key and name, and how the user knows it, by the dialog or menu that sets it
/// (empty for one that nobody sets by hand).
struct SettingName {
    std::string_view Key;
    std::string_view Name;
    std::string_view Shown = {};
};

/// The values of a stored number that the program itself can have written, both included.
template <typename Number>
struct SettingRange {
    Number Least = std::numeric_limits<Number>::lowest();
    Number Most = std::numeric_limits<Number>::max();

    /// False for a number that is not finite, too.
    bool Contains(Number value) const { return value >= Least && value <= Most; }
};

/// Checked reads of the user's options. A stored value of another type, or one that the program cannot have
/// written, is mended with the read's fallback, which the read then gives (a path has none and is deleted), so that
/// it is told of once and not at every start; it does not keep the options after it from being read, or their
/// defaults would be written over them. `Report` tells of all of them in one message. A missing value gives none.
class CheckedReading {
public:
    explicit CheckedReading(Settings& settings) : fSettings(settings) {}
    CheckedReading(const CheckedReading&) = delete;
    CheckedReading& operator=(const CheckedReading&) = delete;

    bool KeyExists(std::string_view key) const { return fSettings.KeyExists(key); }
    std::optional<std::int32_t> Integer(const SettingName& setting, std::int32_t fallback,
                                        SettingRange<std::int32_t> range = {});
    /// Any number but 0 is true.
    std::optional<bool> Bool(const SettingName& setting, bool fallback);
    std::optional<double> Float(const SettingName& setting, double fallback, SettingRange<double> range = {});
    std::optional<std::string> String(const SettingName& setting, std::string_view fallback);
    std::optional<std::filesystem::path> Path(const SettingName& setting);

    /// Mends a number that is wrong only beside another, as a margin wider than the paper with its opposite one. One
    /// that was mended already is not told of again.
    void Mend(const SettingName& setting, double fallback);

    /// Shows the message of the values that were mended, if any, and forgets them.
    void Report();

private:
    enum class Fault { WrongType, InvalidValue };

    template <typename Type>
    std::optional<Type> Read(const SettingName& setting, const Settings::Value& fallback);
    void Replace(const SettingName& setting, const Settings::Value& fallback, Fault fault);

    Settings& fSettings;
    std::vector<std::string> fFailures;
    /// The key and name of each value told of in `fFailures`.
    std::set<std::pair<std::string, std::string>> fMended;
};

}  // namespace tavolin
