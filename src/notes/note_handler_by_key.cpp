#include "config/variables/var_list.h"
#include "notes/note_handler.h"

namespace tavolin {

bool TNoteHandler::RepNoteExistByKey(const TVarList& varList, const VarKey& key) const {
    const VarInfo* record = varList.FindByKey(key);
    return record && RepNoteExist(record->Name);
}

std::string TNoteHandler::GetNoteTextByKey(const TVarList& varList, const VarKey& key, PrintLanguage language) const {
    const VarInfo* record = varList.FindByKey(key);
    return record ? GetNoteTextStr(record->Name, language) : "";
}

NoteRow TNoteHandler::GetFirstNoteRowByKey(const TVarList& varList, const VarKey& key, PrintLanguage language,
                                           std::uint16_t flags) {
    const VarInfo* record = varList.FindByKey(key);
    // Asking for no name still ends the previous walk, whose rows must not turn up under this key.
    return GetFirstNoteRowList(record ? record->Name : "", language, flags);
}

}  // namespace tavolin
