#include "support/note_server.h"

namespace tavolin {

std::filesystem::path NoteServerFolder() {
    return TAVOLIN_NOTE_SERVER_FOLDER;
}

}  // namespace tavolin
