#pragma once

#include <string>
#include <vector>

#include <QSettings>

#include "core/settings.h"

namespace tavolin {

/// The user's options, kept in a text file. Each value is stored with its type. A line of the file that cannot be read
/// is set aside when the file is opened, and the file is written back without it. When the file cannot be written, the
/// first write says so, naming the file, or its folder when there is no file yet or the folder cannot be written; the
/// values then last only until the program ends.
class TZQRegistry : public Settings {
public:
    /// The program's options key: Tavolin/Options.conf in the user's configuration folder.
    TZQRegistry();
    explicit TZQRegistry(const std::filesystem::path& fileName);

    bool KeyExists(std::string_view key) const override;
    void DeleteValue(std::string_view key, std::string_view name) override;

protected:
    Value Read(std::string_view key, std::string_view name) const override;
    void Write(std::string_view key, std::string_view name, const Value& value) override;
    std::vector<std::string> TakeUnreadableLines() override;

private:
    void SetAsideUnreadableLines();
    void CheckWritable();

    QSettings fStore;
    bool fUnwritableReported = false;
    std::vector<std::string> fUnreadableLines;
};

}  // namespace tavolin
