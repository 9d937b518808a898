#include "support/script_document.h"

#include <stdexcept>
#include <utility>

#include "mkyear/compile_year.h"

namespace tavolin {
namespace {

std::string RequestName(EventActionKind kind) {
    switch (kind) {
        case EventActionKind::OpenForm: return "open ";
        case EventActionKind::GoToForm: return "goto ";
        case EventActionKind::PrintForm: return "print ";
        case EventActionKind::PrintList: return "print list ";
        default: throw std::logic_error("The document must resolve this kind of action itself");
    }
}

}  // namespace

std::unique_ptr<ScriptDocument> ScriptDocument::FromSource(std::string_view source) {
    auto document = std::make_unique<ScriptDocument>(CompileYear(source).Script);
    if (!document->Open()) throw std::runtime_error("The script did not open");
    return document;
}

void ScriptDocument::Put(std::string_view variable, std::string_view value) {
    const Symbol code = SymbolCode(variable);
    if (const Error error = PutValue(code, value); error != Error::None) RaiseError(error, code, value);
    EvaluateSelects();
}

std::string ScriptDocument::TakeRequests() {
    return std::exchange(fRequests, {});
}

void ScriptDocument::OpenForm(EventActionKind kind, Symbol target, const EProcedure* procedure) {
    Note(RequestName(kind) + GetName(target));
    HandedProcedure = procedure;
}

ButtonSignal ScriptDocument::ExecDialog(const EDialogBox& box) {
    Note("box " + GetName(box.Id()));
    return Answer;
}

void ScriptDocument::EnableMenuItem(Symbol item, bool enabled) {
    Note((enabled ? "enable " : "disable ") + GetName(item));
}

}  // namespace tavolin
