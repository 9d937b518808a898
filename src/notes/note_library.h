#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <utility>

#include "notes/note_server_api.h"

namespace tavolin {

/// The loaded note server and those of its functions that the program calls. One that it lacks is null.
class NoteLibrary {
public:
    /// Shows the system's reason, and gives null, when the file cannot be loaded.
    static std::unique_ptr<NoteLibrary> Load(const std::filesystem::path& file);

    explicit NoteLibrary(void* module) : fModule(module) {}
    ~NoteLibrary();
    NoteLibrary(const NoteLibrary&) = delete;
    NoteLibrary& operator=(const NoteLibrary&) = delete;

    /// Calls a function under the lock. The lock is re-entrant, since a dialog's event loop may call again.
    template <typename Result, typename... Parameters, typename... Arguments>
    Result Call(Result (*NoteLibrary::*function)(Parameters...), Result fallback, Arguments&&... arguments) {
        const std::lock_guard lock(fLock);
        return this->*function ? (this->*function)(std::forward<Arguments>(arguments)...) : fallback;
    }

private:
    void* Resolve(const char* name) const;

    void* fModule;
    std::recursive_mutex fLock;

public:
// NOLINTBEGIN(bugprone-macro-parentheses): the argument is the name of a member.
#define TAVOLIN_NOTE_FUNCTION(name) \
    decltype(&note_api::name) name = reinterpret_cast<decltype(&note_api::name)>(Resolve(#name))
    // NOLINTEND(bugprone-macro-parentheses)
    TAVOLIN_NOTE_FUNCTION(InitNotes);
    TAVOLIN_NOTE_FUNCTION(ShutdownNotes);
    TAVOLIN_NOTE_FUNCTION(NoteError);
    TAVOLIN_NOTE_FUNCTION(ReadNotes);
    TAVOLIN_NOTE_FUNCTION(SaveNotes);
    TAVOLIN_NOTE_FUNCTION(ImportNotes);
    TAVOLIN_NOTE_FUNCTION(NoteFormSetVarName);
    TAVOLIN_NOTE_FUNCTION(NoteFormShowModal);
    TAVOLIN_NOTE_FUNCTION(NoteOversigtShowModal);
    TAVOLIN_NOTE_FUNCTION(EditNotes);
    TAVOLIN_NOTE_FUNCTION(NoteEntered);
    TAVOLIN_NOTE_FUNCTION(NoteLinesEntered);
    TAVOLIN_NOTE_FUNCTION(GetNoteVariables);
    TAVOLIN_NOTE_FUNCTION(ChangeNoteName);
    TAVOLIN_NOTE_FUNCTION(AarskiftNoter);
    TAVOLIN_NOTE_FUNCTION(InitNoteReport);
    TAVOLIN_NOTE_FUNCTION(RepNoteExist);
    TAVOLIN_NOTE_FUNCTION(RepGetNoteVariables);
    TAVOLIN_NOTE_FUNCTION(GetNoteText);
    TAVOLIN_NOTE_FUNCTION(GetFirstNoteRow);
    TAVOLIN_NOTE_FUNCTION(GetNextNoteRow);
    TAVOLIN_NOTE_FUNCTION(FirstNoteVarInfo);
    TAVOLIN_NOTE_FUNCTION(NextNoteVarInfo);
    TAVOLIN_NOTE_FUNCTION(SetRepVarName);
    TAVOLIN_NOTE_FUNCTION(GetNextRepTotalRow);
    TAVOLIN_NOTE_FUNCTION(SetTotalHeader);
#undef TAVOLIN_NOTE_FUNCTION
};

}  // namespace tavolin
