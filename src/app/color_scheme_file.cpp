#include "app/color_scheme_file.h"

#include "core/files/paths.h"
#include "core/messages.h"
#include "platform/file_dialogs.h"

namespace tavolin {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFileName = "Colorschemes.xml";

}  // namespace

ColorSchemeFile::ColorSchemeFile(const fs::path& userFolder, const fs::path& dataFolder)
    : fUserFile(MatchPath(userFolder, kFileName)) {
    const fs::path file = FileExists(fUserFile) ? fUserFile : MatchPath(dataFolder, kFileName);
    const bool unreadable = FileExists(file) && !Guarded("TZQMainWindow::FormCreate", [&] { fTree.Load(file); });
    if (unreadable) fTree.Clear();
    for (const char* section : {"PrintFonts", "ScreenFonts"}) fTree.RootNode().GetNode(section);
    // The user may yet want to repair it.
    if (unreadable) fTree.ClearModified();
}

void ColorSchemeFile::SaveIfModified() {
    if (!fTree.Modified()) return;
    std::error_code ignored;
    fs::create_directories(fUserFile.parent_path(), ignored);
    fTree.Save(fUserFile, PromptFileNameSave);
}

}  // namespace tavolin
