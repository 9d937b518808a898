#include "app/user_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <QStandardPaths>

#include "core/files/paths.h"
#include "platform/qt_text.h"

namespace tavolin {

namespace fs = std::filesystem;

namespace {

std::string UserName() {
    const passwd* const user = getpwuid(geteuid());
    return user ? user->pw_name : "";
}

bool MakeWritableFolder(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return FolderExists(folder) && access(folder.c_str(), W_OK) == 0;
}

}  // namespace

fs::path MakeUserFolder(const fs::path& dataFolder) {
    fs::path folder = dataFolder / UserName();
    if (MakeWritableFolder(folder)) return folder;

    folder = PathFromQString(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) / "Tavolin";
    // If this fails too, so does a later save, which tells the user.
    MakeWritableFolder(folder);
    return folder;
}

}  // namespace tavolin
