#include "notes/note_library.h"

#include <cerrno>
#include <dlfcn.h>

#include "core/encoding.h"
#include "core/files/paths.h"
#include "core/messages.h"

namespace tavolin {
namespace {

void ShowSystemError(int code, std::string_view utf8Text) {
    ShowMessageBox({.Text = "Nr : " + std::to_string(code) + ' ' + FromUtf8(utf8Text),
                    .Caption = "System Error",
                    .Icon = MessageIcon::Warning});
}

}  // namespace

std::unique_ptr<NoteLibrary> NoteLibrary::Load(const std::filesystem::path& file) {
    // A full path, because the loader would search for a bare name.
    if (void* module = dlopen(FullPath(file).c_str(), RTLD_NOW | RTLD_LOCAL)) {
        return std::make_unique<NoteLibrary>(module);
    }
    // The loader gives a text but no code.
    const std::string reason = dlerror();
    ShowSystemError(FileExists(file) ? ELIBBAD : ENOENT, reason);
    return nullptr;
}

NoteLibrary::~NoteLibrary() {
    dlclose(fModule);
}

void* NoteLibrary::Resolve(const char* name) const {
    return dlsym(fModule, name);
}

}  // namespace tavolin
