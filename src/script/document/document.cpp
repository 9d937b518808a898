#include "script/document/document.h"

#include <fmt/format.h>

#include "script/document/placeholders.h"
#include "script/objects/form.h"

namespace tavolin {
namespace {

/// Procedures that call each other deeper than this are taken never to end.
constexpr int kMaxProcedureDepth = 256;

class DepthGuard {
public:
    explicit DepthGuard(int& depth) : fDepth(++depth) {}
    ~DepthGuard() { --fDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& fDepth;
};

}  // namespace

EDocument::EDocument(EReadFile& script) : fScript(script) {}

EDocument::~EDocument() = default;

ProcedureResult EDocument::RunProcedure(Symbol code) {
    const EProcedure* procedure = fObjects.Procedures.Find(code);
    if (!procedure) return kProcedureNotFound;
    const DepthGuard guard(fProcedureDepth);
    if (fProcedureDepth > kMaxProcedureDepth) {
        procedure->ReportError(Error::Script, "Procedurer kalder hinanden uden ende", "EExecCmd::Execute");
    }
    return procedure->Run();
}

void EDocument::EvaluateSelects() {
    for (ESelect* select : fLive->Selects) select->Evaluate();
}

bool EDocument::ShowDialogBox(Symbol code) {
    const EDialogBox* box = fObjects.DialogBoxes.Find(code);
    if (!box) return false;
    const ButtonSignal signal = ExecDialog(*box);
    if (const EButton* button = box->Button(signal)) button->Run();
    return signal != ButtonSignal::Cancel;
}

std::string EDocument::Resolve(std::string_view formula) {
    std::optional<std::string> expanded =
        ExpandPlaceholders(formula, fObjects.TextLists, fLive->ActiveField ? &fLive->ActiveValue : nullptr);
    if (!expanded) Fail(Error::UnresolvedPlaceholder, FormulaBase().ShownFormula(formula), "EDocument::Resolve");
    return std::move(*expanded);
}

std::string EDocument::TraceState() const {
    std::string trace;
    const auto addLine = [&](std::string_view label, const EObject& object) {
        trace += fmt::format("{:8} <{}>\n", label, object.Name().substr(0, kMaxTracedName));
    };
    if (fLive->SelectedForm) addLine("SelForm", *fLive->SelectedForm);
    if (fLive->ActiveField) {
        addLine("ActForm", fLive->ActiveField->Form());
        addLine("ActField", *fLive->ActiveField);
    }
    return trace;
}

void EDocument::Fail(Error index, std::string_view text, std::string_view where) const {
    throw ETavoExcpt(index, fmt::format("{}\n{}", TraceState(), text), where, true);
}

std::optional<std::string> EDocument::FindScriptName(Symbol code) {
    return fScript.FindName(code);
}

bool EDocument::HasTextList(Symbol list) {
    return FindTextList(list) != nullptr;
}

std::optional<std::string> EDocument::LookupListField(Symbol list, std::string_view key, int field, int keyField) {
    return FindTextList(list)->Texts().LookupField(key, field, keyField);
}

}  // namespace tavolin
