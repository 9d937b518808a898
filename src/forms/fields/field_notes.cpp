#include "core/text.h"
#include "document/document.h"
#include "document/document_notes.h"
#include "document/document_view.h"
#include "forms/fields/field.h"
#include "forms/form.h"

namespace tavolin {

std::string_view TTavoField::NoteKey() const {
    return NoteName(fVariableName);
}

NoteState TTavoField::GetNoteState() const {
    if (!fDefinition) return NoteState::None;
    DocumentNotes& notes = fForm.Document().Notes();
    const TNoteHandler* server = notes.Running();
    if (!server || !notes.HasNote(NoteKey())) return NoteState::None;
    if (server->NoteLinesEntered(NoteKey())) return NoteState::WithLines;
    return server->NoteEntered(NoteKey()) ? NoteState::WithoutLines : NoteState::None;
}

bool TTavoField::OpensNote() const {
    return Format().NoteMode == FieldNoteMode::NoteField || GetNoteState() == NoteState::WithLines;
}

void TTavoField::InsertNote() {
    using note_api::DialogResult;
    TTavoDoc& document = fForm.Document();
    DocumentNotes& notes = document.Notes();
    TNoteHandler* server = notes.Running();
    if (!server || IsViewOnly() || Format().NoteMode == FieldNoteMode::NoNotes) return;

    const bool hadLines = GetNoteState() == NoteState::WithLines;
    // Without a variable of its own the dialog would edit the note that it showed last.
    if (!server->NoteFormSetVarName(NoteKey())) return;
    const DialogResult result = server->NoteFormShowModal();
    notes.SyncNoteList(fVariableName);
    notes.SyncNoteList(ToggleEGPrefix(fVariableName).Name);
    if (result == DialogResult::Unchanged || result == DialogResult::NotAvailable) return;

    document.SetModified();
    document.View().RefreshNoteMarks();
    if (!IsNumeric() || (!hadLines && result != DialogResult::SavedWithLines)) return;
    StopEditing();
    const Error stored = notes.UpdateNoteAmount(fVariableName);
    document.UpdateAllForms();
    if (stored != Error::None) throw ETavoExcpt(stored, fVariableName, "TTavoField::InsertNote");
}

}  // namespace tavolin
