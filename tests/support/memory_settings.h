#pragma once

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/settings.h"

namespace tavolin {

class MemorySettings : public Settings {
public:
    using Settings::Value;

    /// The reads that may still be made, after which one fails.
    mutable int ReadsLeft = std::numeric_limits<int>::max();

    /// The key and name of every stored value.
    std::vector<std::pair<std::string, std::string>> Names() const {
        std::vector<std::pair<std::string, std::string>> names;
        for (const auto& [path, value] : fValues) {
            const std::size_t end = path.rfind('\\');
            names.emplace_back(path.substr(0, end), path.substr(end + 1));
        }
        return names;
    }
    Value Get(std::string_view key, std::string_view name) const { return Read(key, name); }
    void Put(std::string_view key, std::string_view name, const Value& value) { Write(key, name, value); }

    bool KeyExists(std::string_view key) const override {
        const std::string prefix = key.empty() ? std::string() : PathOf(key, "");
        return std::ranges::any_of(fValues, [&](const auto& entry) { return entry.first.starts_with(prefix); });
    }
    void DeleteValue(std::string_view key, std::string_view name) override { fValues.erase(PathOf(key, name)); }

protected:
    Value Read(std::string_view key, std::string_view name) const override {
        if (--ReadsLeft < 0) throw std::runtime_error("Read too many settings");
        const auto found = fValues.find(PathOf(key, name));
        return found == fValues.end() ? Value() : found->second;
    }
    void Write(std::string_view key, std::string_view name, const Value& value) override {
        fValues[PathOf(key, name)] = value;
    }

private:
    static std::string PathOf(std::string_view key, std::string_view name) {
        if (key.ends_with('\\')) key.remove_suffix(1);
        return std::string(key).append("\\").append(name);
    }

    std::map<std::string, Value> fValues;
};

}  // namespace tavolin
