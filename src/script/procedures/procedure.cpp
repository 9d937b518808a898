#include "script/procedures/procedure.h"

#include "core/encoding.h"
#include "core/scoped_flag.h"
#include "script/document/document.h"
#include "script/procedures/commands.h"

namespace tavolin {
namespace {

constexpr std::string_view kWhere = "EProcedure::Build";

/// A procedure is written as a definition or as a reference, and is closed accordingly.
bool ClosesProcedure(Token next) {
    return next == token::kDefinitionEnd || next == token::kReferenceEnd;
}

}  // namespace

EProcedure::EProcedure(EDocument& document, Symbol id) : EObject(document, id) {}

EProcedure::~EProcedure() = default;

void EProcedure::Build() {
    EScript& script = Script();
    Token next = script.NextSymbol();
    // A menu item or a button has opened the list of commands itself, and closes its own definition.
    if (next == option::kCommands) return ReadCommands();

    if (next == token::kIdent) {
        SetId(script.GetIdent());
        next = script.NextSymbol();
    }
    if (next == token::kList) next = ReadListHeads();
    if (next == option::kCommands) {
        ReadCommands();
        next = script.NextSymbol();
    }
    if (!ClosesProcedure(next)) BuildErrorSymbol(kWhere);
}

/// Reads the list of boxes, if there is one. Gives the letter of the list of commands, or the closing token.
Token EProcedure::ReadListHeads() {
    EScript& script = Script();
    const Token letter = script.NextSymbol();
    if (letter == option::kCommands) return letter;
    if (letter != object_kind::kDialogBox) BuildErrorSymbol(kWhere);
    BuildBox();
    const Token next = script.NextSymbol();
    if (next == token::kList) return script.NextSymbol();
    if (!ClosesProcedure(next)) BuildErrorSymbol(kWhere);
    return next;
}

void EProcedure::BuildBox() {
    BuildError(Error::Script, "Meningsløs handling"_dk, "EProcedure::BuildBox");
}

void EProcedure::ReadCommands() {
    Script().SkipCount();
    Token next = Script().NextSymbol();
    for (; next == token::kStatement; next = Script().NextSymbol()) {
        std::unique_ptr<EAction> command = ReadCommand(Document());
        if (!command) BuildErrorSymbol(kWhere);
        fCommands.push_back(std::move(command));
    }
    Require(next, token::kListEnd, kWhere);
}

ProcedureResult EProcedure::Run() const {
    ProcedureRun run{*this};
    bool& busy = Document().Live()->Busy;
    {
        const ScopedFlag running(busy);
        for (const auto& command : fCommands) {
            command->Execute(run);
            if (run.Result) break;
        }
        Document().EvaluateSelects();
    }
    if (!busy) Document().ValuesSettled();
    return run.Result.value_or(0);
}

ProcedureResult EProcedure::RunNamedOrOwn() const {
    return Id() != 0 ? Document().RunProcedure(Id()) : Run();
}

void EExitProc::BuildBox() {
    Script().SkipCount();
    ReadCodes(fBoxes, "EExitProc::BuildBox");
}

bool EExitProc::Run() const {
    const ProcedureResult result = RunNamedOrOwn();
    if (result >= 1 && result <= std::ssize(fBoxes)) return Document().ShowDialogBox(fBoxes[result - 1]);
    return result == 0;
}

}  // namespace tavolin
