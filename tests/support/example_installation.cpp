#include "support/example_installation.h"

namespace tavolin {

void CopyExampleInstallation(const std::filesystem::path& folder) {
    const std::filesystem::path built = TAVOLIN_PROGRAM_FOLDER;
    // Without options a folder is copied with its files, but not with the folders in it.
    for (const char* name : {"Tavolin.xml", "Addresses", "Data", "Eksempler", "Metafiler", "Templates"}) {
        std::filesystem::copy(built / name, folder / name);
    }
}

}  // namespace tavolin
