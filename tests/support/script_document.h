#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/files/read_file.h"
#include "support/windowless_document.h"

namespace tavolin {

/// A compiled script in memory. It is a base of `ScriptDocument` so that it exists before the document does.
struct ScriptInMemory {
    explicit ScriptInMemory(std::string bytes) : File(TTavoMemoryFile::FromBytes(std::move(bytes))) {}

    TTavoMemoryFile File;
    EReadFile Reader{File};
};

/// A script document without windows. It notes what the script asks of its owner, as in "open Indkomst".
class ScriptDocument : private ScriptInMemory, public WindowlessDocument {
public:
    /// Not yet opened.
    explicit ScriptDocument(std::string compiledScript)
        : ScriptInMemory(std::move(compiledScript)), WindowlessDocument(Reader) {}

    /// Compiles a source for `mkyear` and opens it.
    static std::unique_ptr<ScriptDocument> FromSource(std::string_view source);

    std::string Get(std::string_view variable) { return GetText(SymbolCode(variable)); }
    /// Enters a value and lets the selects follow. Raises when the variable does not take it.
    void Put(std::string_view variable, std::string_view value);
    /// The requests since the last call, separated by commas.
    std::string TakeRequests();

    /// The button that closes every box.
    ButtonSignal Answer = ButtonSignal::Ok;
    bool InitSucceeds = true;
    /// The procedure that came with the latest request for a form.
    const EProcedure* HandedProcedure = nullptr;

private:
    void OpenForm(EventActionKind kind, Symbol target, const EProcedure* procedure) override;
    ButtonSignal ExecDialog(const EDialogBox& box) override;
    void ClearMenu() override { Note("clear"); }
    void AddMenu(const EMenu& menu) override { Note("menu " + GetName(menu.Id())); }
    void EnableMenuItem(Symbol item, bool enabled) override;
    bool DocInit() override { return InitSucceeds; }

    void Note(const std::string& request) { fRequests += (fRequests.empty() ? "" : ", ") + request; }

    std::string fRequests;
};

}  // namespace tavolin
