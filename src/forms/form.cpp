#include "forms/form.h"

#include <algorithm>

#include "core/text.h"
#include "document/document.h"
#include "document/periods/doc_array.h"
#include "eval/parser_info.h"
#include "forms/fonts/fonts.h"
#include "notes/note_handler.h"
#include "script/document/document_api.h"
#include "script/objects/form.h"

namespace tavolin {
namespace {

constexpr std::size_t kMaxKeyLength = 63;
/// A screen form is its own first letter and first page.
constexpr int kFirst = 1;

}  // namespace

std::string GetPrintFormKey(const TTavoDoc& document, Symbol form) {
    return UpperText(ReplaceAll(document.Script().GetName(form).substr(0, kMaxKeyLength), ".", "_"));
}

TTavoForm::TTavoForm(TTavoDoc& document, std::unique_ptr<EForm> definition, std::shared_ptr<TDocArray> documents,
                     const TFonts& screenFonts, FormKind kind)
    : fDocument(document),
      fDefinition(std::move(definition)),
      fDocuments(std::move(documents)),
      fScreenFonts(screenFonts),
      fKind(kind),
      fOwnParser(std::make_unique<TParserInfo>(*fDocuments, document.GetPrintOptions(), kFirst, kFormLead, kFirst,
                                               GetPrintFormKey(document, fDefinition->Id()))),
      fParser(fOwnParser.get()) {
    InitForm();
    for (const auto& field : fFields) field->Refresh();
}

TTavoForm::TTavoForm(TTavoDoc& document, std::unique_ptr<EForm> definition, std::shared_ptr<TDocArray> documents,
                     const TFonts& screenFonts, TParserInfo& parser)
    : fDocument(document),
      fDefinition(std::move(definition)),
      fDocuments(std::move(documents)),
      fScreenFonts(screenFonts),
      fKind(FormKind::Print),
      fParser(&parser) {
    parser.SetFormName(GetPrintFormKey(document, fDefinition->Id()));
    StartNoteReport();
    InitForm();
}

TTavoForm::~TTavoForm() = default;

void TTavoForm::InitForm() {
    for (const auto& definition : fDefinition->Fields()) {
        const TTavoField& field = *fFields.emplace_back(std::make_unique<TTavoField>(*this, *definition));
        if (fKind == FormKind::Print && field.IsNumeric()) fDocuments->GetCountryValues(field.VariableName());
    }
    fLines.emplace(*this);
    std::ranges::stable_sort(fFields, {}, [](const auto& field) { return std::pair(field->Line(), field->Column()); });
}

bool TTavoForm::StartNoteReport() {
    return fParser->InitNoteReport() == Error::None;
}

TTavoField& TTavoForm::CreatePseudoField(Fragment cell) {
    return *fFields.emplace_back(std::make_unique<TTavoField>(*this, std::move(cell)));
}

bool TTavoForm::IsCurrent() const {
    return fDocument.HasScript(fDefinition->Document());
}

bool TTavoForm::IsSameDocForm(const TDocArray& documents) const {
    return fDocuments->Range() == documents.Range();
}

TTavoField* TTavoForm::FindFieldById(Symbol id) const {
    const auto found = std::ranges::find_if(
        fFields, [&](const auto& field) { return field->Definition() && field->Definition()->Id() == id; });
    return found == fFields.end() ? nullptr : found->get();
}

int TTavoForm::GetColumnCount() const {
    int right = fDefinition->Width();
    for (const auto& field : fFields) right = std::max(right, field->GetCellRect().Right);
    return right + 2;
}

int TTavoForm::GetLineCount() const {
    int bottom = std::min(fDefinition->Height(), static_cast<int>(fDefinition->Lines().size()));
    for (const auto& field : fFields) bottom = std::max(bottom, field->Line());
    return bottom + 1;
}

std::vector<TNoteInfo> TTavoForm::CollectNotes(std::vector<TNoteInfo> notes) {
    for (const auto& field : fFields) field->SetNoteNumber(0);
    const TNoteHandler* server = fDocument.RunningNotes();
    if (!server || !fParser->NotesWanted() || !StartNoteReport()) return notes;

    for (const auto& field : fFields) {
        const std::string_view key = field->NoteKey();
        if (!field->Definition() || !server->RepNoteExist(key)) continue;
        auto note = std::ranges::find(notes, key, &TNoteInfo::VarName);
        if (note == notes.end()) {
            note = notes.insert(note, {.VarName = std::string(key), .Number = static_cast<int>(notes.size()) + 1});
        }
        field->SetNoteNumber(note->Number);
    }
    return notes;
}

Color TTavoForm::GetBackgroundColor() const {
    return fKind == FormKind::Status ? Color::FromSystem(SystemColor::MenuBar)
                                     : fScreenFonts.GetBGColor(StyleRole::WBG);
}

std::string TTavoForm::GetTitle() const {
    return fDefinition->Title().empty() ? "(Uden navn)" : std::string(Trim(fDefinition->Title()));
}

std::string TTavoForm::GetFullTitle() const {
    const DateRange range = fDocuments->Range();
    return range.Start.IsValid() ? GetTitle() + "  " + FormatPeriodText(range) : GetTitle();
}

std::string TTavoForm::GetCaption() const {
    return fDocument.DocumentName() + "   " + GetFullTitle();
}

}  // namespace tavolin
