#include <memory>

#include "core/messages.h"
#include "core/text.h"
#include "notes/note_server_api.h"
#include "noteserver/dialogs/note_dialog.h"
#include "noteserver/dialogs/note_list_dialog.h"
#include "noteserver/session.h"
#include "noteserver/year_change.h"

namespace tavolin::note_api {
namespace {

enum class StartError { None = 0, InvalidStartDate = 1 };

struct Server {
    /// Shared with the calls in progress, since a dialog's event loop may shut the server down.
    std::shared_ptr<NoteSession> Session;
    int Users = 0;
    StartError LastError = StartError::None;
};

Server server;

/// Runs a call on the session. Without a session, and after an exception, it answers the fallback.
template <typename Result, typename Body>
Result Serve(Result fallback, Body body) noexcept {
    Result result = fallback;
    if (const std::shared_ptr<NoteSession> session = server.Session) {
        Guarded("Note.so", [&] { result = body(*session); });
    }
    return result;
}

constexpr Texts kNoTexts = nullptr;

std::string_view View(const char* text) {
    return text ? text : "";
}

}  // namespace

bool InitNotes(const char*, const char* startDate, const char*) {
    bool started = false;
    Guarded("InitNotes", [&] {
        const TDateValue start = TDateValue::Parse(ReplaceAll(View(startDate), "-", "."));
        server.LastError = start.IsValid() ? StartError::None : StartError::InvalidStartDate;
        if (!start.IsValid()) return;
        if (!server.Session) server.Session = std::make_shared<NoteSession>();
        server.Session->Year = start.Year();
        ++server.Users;
        started = true;
    });
    return started;
}

ShutdownResult ShutdownNotes() {
    if (server.Users == 0) return ShutdownResult::NotInitialised;
    if (--server.Users == 0) server.Session.reset();
    return ShutdownResult::Done;
}

int NoteError(const char** text) {
    if (text) *text = server.LastError == StartError::None ? "" : "Ugyldig startdato";
    return static_cast<int>(server.LastError);
}

bool ReadNotes(const char* fileName, int position) {
    return Serve(false, [&](NoteSession& session) {
        std::optional<NoteStore> notes = NoteSession::ReadFile(View(fileName), position);
        if (notes) session.Store = std::move(*notes);
        return notes.has_value();
    });
}

bool SaveNotes(const char* fileName, std::uint16_t) {
    return Serve(false, [&](NoteSession& session) { return session.AppendToFile(View(fileName)); });
}

bool ImportNotes(const char* fileName, std::uint16_t) {
    return Serve(false, [&](NoteSession& session) {
        std::optional<NoteStore> notes = NoteSession::ReadFile(View(fileName), 0);
        if (notes) session.Store.Merge(std::move(*notes));
        return notes.has_value();
    });
}

bool NoteFormSetVarName(const char* varName) {
    return Serve(false, [&](NoteSession& session) { return session.Select(View(varName)); });
}

DialogResult NoteFormShowModal() {
    return Serve(DialogResult::NotAvailable,
                 [](NoteSession& session) { return ShowNoteDialog(session.Store, session.Selected(), session.Year); });
}

DialogResult NoteOversigtShowModal() {
    return Serve(DialogResult::NotAvailable, [](NoteSession& session) {
        const bool shown = ShowNoteList(session.Store, session.Year, NoteListMode::ReadOnly);
        return shown ? DialogResult::Unchanged : DialogResult::NotAvailable;
    });
}

bool EditNotes() {
    return Serve(false, [](NoteSession& session) {
        const NoteStore before = session.Store;
        return ShowNoteList(session.Store, session.Year, NoteListMode::Editable) && session.Store != before;
    });
}

bool NoteEntered(const char* varName) {
    return Serve(false, [&](NoteSession& session) { return session.Store.Find(View(varName)) != nullptr; });
}

bool NoteLinesEntered(const char* varName) {
    return Serve(false, [&](NoteSession& session) {
        const Note* note = session.Store.Find(View(varName));
        return note && !note->Lines.empty();
    });
}

Texts GetNoteVariables() {
    return Serve(kNoTexts, [](NoteSession& session) { return session.HandOut(NoteReport(session.Store).Names()); });
}

RenameResult ChangeNoteName(const char* oldName, const char* newName) {
    return Serve(RenameResult::NotAvailable, [&](NoteSession& session) {
        const std::string_view name = NoteName(View(newName));
        return name.empty() ? RenameResult::NotAvailable : session.Store.Rename(View(oldName), name);
    });
}

bool AarskiftNoter(YearChangeMode mode, const char* varName, const char* secondName, double, int nextYear) {
    return Serve(false, [&](NoteSession& session) {
        return nextYear > 0 &&
               CarryNote(session.Store, mode, View(varName), NoteName(View(secondName)), session.Year, nextYear);
    });
}

bool FirstNoteVarInfo(TNoteVarInfo* line) {
    return Serve(false, [&](NoteSession& session) { return line && session.FirstLine(*line); });
}

bool NextNoteVarInfo(TNoteVarInfo* line) {
    return Serve(false, [&](NoteSession& session) { return line && session.NextLine(*line); });
}

bool InitNoteReport(const char*, Audience audience, Language language, int) {
    return Serve(false, [&](NoteSession& session) {
        session.Report.Start(audience, language);
        return true;
    });
}

bool RepNoteExist(const char* varName) {
    return Serve(false, [&](NoteSession& session) { return session.Report.Contains(View(varName)); });
}

Texts RepGetNoteVariables() {
    return Serve(kNoTexts, [](NoteSession& session) { return session.HandOut(session.Report.Names()); });
}

const char* GetNoteText(const char* varName, Language language, int) {
    return Serve<const char*>(nullptr, [&](NoteSession& session) {
        const std::string text = session.Report.Text(View(varName), language);
        return text.empty() ? nullptr : *session.HandOut(std::vector{text});
    });
}

Texts GetFirstNoteRow(const char* varName, Language language, std::uint16_t flags) {
    return Serve(kNoTexts, [&](NoteSession& session) {
        return session.HandOut(session.Report.StartTable(View(varName), language, flags, session.Year));
    });
}

Texts GetNextNoteRow() {
    return Serve(kNoTexts, [](NoteSession& session) { return session.HandOut(session.Report.Table().NextRow()); });
}

bool SetRepVarName(const char* varName) {
    return Serve(false, [&](NoteSession& session) { return session.Report.AddToTable(View(varName), session.Year); });
}

bool SetTotalHeader(const char* text) {
    return Serve(false, [&](NoteSession& session) {
        session.Report.Table().SetTotalLabel(View(text));
        return true;
    });
}

Texts GetNextRepTotalRow() {
    return Serve(kNoTexts, [](NoteSession& session) { return session.HandOut(session.Report.Table().NextTotalRow()); });
}

void NoteSagExist() {}
void NoteFormExist() {}
void NoteFormGetFieldText() {}
void NoteFormGetFieldTexts() {}
void InsNote() {}
void InsNoteLine() {}
void InsNoteValuta() {}
void InsNoteLand() {}

}  // namespace tavolin::note_api
