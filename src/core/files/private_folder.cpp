#include "core/files/private_folder.h"

#include <cstdlib>

#include "core/error.h"
#include "core/files/paths.h"

namespace tavolin {

PrivateFolder::PrivateFolder() {
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::temp_directory_path(error);
    std::string name = FullPath(error ? "/tmp" : parent) / "tavolin-XXXXXX";
    if (!::mkdtemp(name.data())) throw ETavoExcpt(Error::Write, PathText(name), "PrivateFolder");
    fPath = name;
}

PrivateFolder::~PrivateFolder() {
    std::error_code error;
    std::filesystem::remove_all(fPath, error);
}

}  // namespace tavolin
