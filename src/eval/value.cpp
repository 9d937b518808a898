#include "eval/value.h"

#include <algorithm>
#include <utility>

#include "config/variables/var_list.h"
#include "core/text.h"
#include "eval/parser_info.h"
#include "notes/note_handler.h"

namespace tavolin {
namespace {

/// Empty when neither the record nor the name tells whose variable it is.
std::string_view FindLiabilityVariable(const DocumentSource& document, const VarInfo* record,
                                       std::string_view varName) {
    if (!record) record = document.GetVarAttributes(varName);
    if (record && record->Key.Ej == KeyEj::Person) {
        const VarKey key{KeyArt::SkPligt, KeyEj::Person,   record->Key.EjNr, KeyPt::Person,
                         KeyBlt::Periode, KeyVt::Grundopl, KeyLmp::Ingen,    KeyBt::Ordning};
        if (const VarInfo* liability = document.VariableTable().FindByKey(key)) return liability->Name;
    }
    if (varName.find("HP") != std::string_view::npos) return "HP.SkPligt";
    if (varName.find("ÆF"_dk) != std::string_view::npos) return "ÆF.SkPligt"_dk;
    return {};
}

}  // namespace

void TValuex::Clear() {
    fLines.clear();
    fFormat = {};
    fNote = nullptr;
}

DocumentSource& TValuex::Document() const {
    return fContext->Documents().Source(fFormat.Key);
}

std::string TValuex::GetSkPligt(const VarInfo* record, std::string_view varName) const {
    DocumentRange& documents = fContext->Documents();
    const std::string_view liabilityName = FindLiabilityVariable(documents.Source(0), record, varName);
    if (liabilityName.empty()) return {};
    const VariableText liability = documents.GetValue(liabilityName, 0, fFormat.Key);
    return liability.Result == Error::None ? liability.Text : std::string();
}

void TValuex::DoAdd(std::string_view text, AddMode mode, std::shared_ptr<TColumnInfo> columnInfo) {
    OutputLine& line = mode == AddMode::Append && fLines.size() == 1 ? fLines.front() : fLines.emplace_back();
    line.Text += text;
    if (!line.ColumnInfo) line.ColumnInfo = std::move(columnInfo);
    if (!fNote) return;
    if (!line.ColumnInfo) line.ColumnInfo = std::make_shared<TColumnInfo>(fLayout);
    line.ColumnInfo->SetNote(std::exchange(fNote, nullptr));
}

void TValuex::FlushLine(std::string& buffer) {
    if (!buffer.empty()) DoAdd(std::exchange(buffer, {}), AddMode::Append);
}

int TValuex::MaxLineLength() const {
    std::size_t longest = 0;
    for (const OutputLine& line : fLines) longest = std::max(longest, line.Text.size());
    return static_cast<int>(longest);
}

TNoteInfo* TValuex::FirstNote() const {
    for (const OutputLine& line : fLines) {
        if (line.ColumnInfo && line.ColumnInfo->Note()) return line.ColumnInfo->Note();
    }
    return nullptr;
}

void TValuex::CheckNote(std::string_view varName) {
    const TNoteHandler* notes = Document().RunningNotes();
    if (fNote || !notes) return;
    if (notes->RepNoteExist(varName) || notes->RepNoteExist(ToggleEGPrefix(varName).Name)) {
        fNote = fContext->CreateNote(varName, fFormat.Key);
    }
}

void TValuex::CheckNoteByKey(const VarKey& key) {
    const TNoteHandler* notes = Document().RunningNotes();
    if (fNote || !notes) return;
    const TVarList& table = Document().VariableTable();
    for (const VarKey& candidate : {key, CopyKeySwapBlt(key).value_or(kNoVarKey)}) {
        if (!notes->RepNoteExistByKey(table, candidate)) continue;
        fNote = fContext->CreateNote(table.FindByKey(candidate)->Name, fFormat.Key);
        return;
    }
}

}  // namespace tavolin
