#include "script/document/document_api.h"

#include "script/document/script_loader.h"

namespace tavolin {

bool EDocumentAPI::Open() {
    try {
        LoadScript(*this);
    } catch (const BuildAbandoned&) {
        return false;
    }
    if (!DocInit()) return false;
    if (Objects().InitProc) Objects().InitProc->Run();
    EvaluateSelects();
    return true;
}

void EDocumentAPI::Reset() {
    Script().Seek(Objects().ResetPos);
    while (Script().NextSymbol() == token::kVariable) ResetDefinition();
    EvaluateSelects();
}

void EDocumentAPI::ResetDefinition() {
    const Symbol code = Script().ReadIdent();
    const TextOrIdent operand = Script().GetTextOrIdent(kFormulaCapacity);
    std::string_view value = operand.Text;
    if (operand.Kind == token::kQuotedText) {
        value = value.size() < 2 ? std::string_view() : value.substr(1, value.size() - 2);
    } else if (operand.Kind != token::kNumericText) {
        Fail(Error::UnexpectedSymbol, {}, "EDocumentAPI::Reset");
    }
    if (const Error error = PutValue(code, value); error != Error::None) RaiseError(error, code, value);
    while (Script().NextSymbol() != token::kDefinitionEnd) continue;
}

std::int64_t EDocumentAPI::LoadValues(EReadFile& reader) {
    const ReadResult<std::int64_t> end = FormulaBase().Load(reader);
    if (!end) RaiseError(end.Index);
    EvaluateSelects();
    return end.Value;
}

void EDocumentAPI::SaveValues(EWriteFile& writer) {
    if (const Error error = FormulaBase().Save(writer); error != Error::None) RaiseError(error);
}

void EDocumentAPI::SaveFormValues(EWriteFile& writer, const EForm* form, const EForm* secondForm) {
    if (!form) return;
    std::vector<Symbol> variables;
    for (const EForm* each : {form, secondForm}) {
        if (!each) continue;
        for (const auto& field : each->Fields()) variables.push_back(field->Id());
    }
    if (const Error error = FormulaBase().SaveFormFields(writer, variables); error != Error::None) RaiseError(error);
}

std::unique_ptr<EForm> EDocumentAPI::NewForm(Symbol code, const EForm* parent) {
    auto form = std::make_unique<EForm>(*this, parent);
    return BuildForm(*form, code, "EDocumentAPI::NewForm") ? std::move(form) : nullptr;
}

std::unique_ptr<EPrintForm> EDocumentAPI::NewPrintForm(Symbol code) {
    auto form = std::make_unique<EPrintForm>(*this);
    return BuildForm(*form, code, "EDocumentAPI::NewPrintForm") ? std::move(form) : nullptr;
}

bool EDocumentAPI::BuildForm(EForm& form, Symbol code, std::string_view where) {
    const auto entry = Objects().FormDirectory.find(code);
    if (entry == Objects().FormDirectory.end()) throw ETavoExcpt(Error::FormNotDefined, "0", where);
    Script().Seek(entry->second);
    try {
        form.Build();
    } catch (const BuildAbandoned&) {
        return false;
    }
    return true;
}

void EDocumentAPI::ExecuteMenuItem(const EMenu& menu, std::size_t position) {
    if (position >= 1 && position <= menu.Items().size()) menu.Items()[position - 1]->Execute();
}

const std::vector<Symbol>* EDocumentAPI::GetNameListItems(Symbol code) const {
    const ENameList* list = Objects().NameLists.FindActive(code);
    return list ? &list->Members() : nullptr;
}

}  // namespace tavolin
