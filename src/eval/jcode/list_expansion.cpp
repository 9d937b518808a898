#include <algorithm>
#include <vector>

#include "config/variables/var_list.h"
#include "core/number_text.h"
#include "core/text.h"
#include "eval/jcode/j_code.h"
#include "eval/jcode/note_lines.h"
#include "eval/parser_info.h"
#include "eval/template_error.h"
#include "eval/value.h"
#include "notes/note_handler.h"

namespace tavolin {
namespace {

constexpr int kMainPersonNumber = 1;
constexpr int kSpouseNumber = 2;
constexpr std::string_view kTrace = "TValue::ProcessJCode";

bool ListsValues(JKind kind) {
    return kind == JKind::JoinedValues || kind == JKind::ValueLines;
}

std::string Negated(std::string_view text) {
    const bool isZero = text.find_first_not_of("0,") == std::string_view::npos;
    return isZero ? std::string(text) : ToggleSign(text, true);
}

/// What tells notes apart: the server ignores letter case, and reads a "-" as a negation of the amounts, so that a
/// negated name reaches its note a second time, with the opposite sign.
std::string NoteIdentity(std::string_view name) {
    const bool negated = name.starts_with('-');
    if (negated || name.starts_with('+')) name.remove_prefix(1);
    return (negated ? "-" : "") + UpperText(NoteName(name));
}

/// Turns the variables that a J code selects into lines. A null record stands for the variables that it names.
class ListExpansion {
public:
    ListExpansion(TValuex& value, JCode code);

    void ProcessParms(const VarKey& key);
    void AddLetterNotes();

private:
    void AddVariable(const VarInfo* record);
    void AddValue(const VarInfo* record);
    std::string GetNoteText(const TNoteHandler& notes, const VarInfo* record) const;
    void AddOwner(KeyEj owner, int number);
    /// False when an earlier variable of the code has reached the same note.
    bool IsFirstToReachItsNote(std::string_view name);
    void KeepFirstOfEachNote(std::vector<std::string>& names);

    TValuex& fValue;
    TParserInfo& fContext;
    JCode fCode;
    bool fValueAdded = false;
    /// Several variables can reach one note, as X and "EG.X" do, and the code prints and totals it only once for
    /// each sign.
    std::vector<std::string> fNotesReached;
};

ListExpansion::ListExpansion(TValuex& value, JCode code)
    : fValue(value), fContext(value.Context()), fCode(std::move(code)) {
    if (ListsValues(fCode.Kind)) return;
    if (fCode.Kind != JKind::Subtotals) {
        KeepFirstOfEachNote(fCode.Outer.Names);
        return;
    }
    std::vector<NameGroup> groups;
    for (NameGroup& group : fCode.Groups) {
        const bool named = !group.Names.empty();
        KeepFirstOfEachNote(group.Names);
        // A group whose notes all stand in earlier groups would only repeat their amounts.
        if (!named || !group.Names.empty()) groups.push_back(std::move(group));
    }
    fCode.Groups = std::move(groups);
}

void ListExpansion::ProcessParms(const VarKey& key) {
    if (fCode.HasNames()) return AddVariable(nullptr);
    for (const VarInfo* record : fContext.Documents().Source(0).VariableTable().FindMatches(key)) {
        const bool isSpouses = record->Key.Ej == KeyEj::Person && record->Key.EjNr == kSpouseNumber;
        if (!isSpouses || !fContext.LetterInfo().IsSingle()) AddVariable(record);
    }
}

void ListExpansion::AddVariable(const VarInfo* record) {
    if (ListsValues(fCode.Kind)) return AddValue(record);

    TNoteHandler* notes = fValue.Document().RunningNotes();
    if (!notes || (record && !IsFirstToReachItsNote(record->Name))) return;
    fValue.Format().PadText = false;
    if (fCode.Kind == JKind::NoteTables) {
        NoteLines(fValue, *notes, fCode.Pairs).ProcessNoteLineParms(record, fCode.Outer, fCode.Flags);
    } else if (fCode.Kind == JKind::Subtotals) {
        NoteLines(fValue, *notes, fCode.Pairs).AddSubtotals(record, fCode);
    } else if (const std::string text = GetNoteText(*notes, record); !text.empty()) {
        AddNoteText(fValue, text, fCode.Pairs.front());
    }
}

void ListExpansion::AddValue(const VarInfo* record) {
    std::string_view name = record ? record->Name : fCode.Outer.Names.front();
    const bool negate = !record && name.starts_with('-');
    if (negate) name.remove_prefix(1);
    const VariableText variable = fContext.Documents().GetValue(name, fValue.Format().Decimals, fValue.Format().Key);
    if (variable.Result != Error::None) RaiseValueNotFound(variable.Result, name, "TParserInfo::ProcessParms");
    if (fContext.NotesWanted()) record ? fValue.CheckNoteByKey(record->Key) : fValue.CheckNote(name);

    const std::string text = negate ? Negated(variable.Text) : variable.Text;
    const AddMode mode = fCode.Kind == JKind::ValueLines && fValueAdded ? AddMode::NewLine : AddMode::Append;
    if (fValue.Layout().Tabs) {
        fValue.DoAdd(text, mode);
    } else {
        AddWrappedLines(fValue.Layout().LineWidth, text, fValue.Lines(), mode);
    }
    fValueAdded = true;

    JCodeResult& result = fValue.JResult();
    if (result.LiabilityWanted) result.LiabilityText = fValue.GetSkPligt(record, name);
}

std::string ListExpansion::GetNoteText(const TNoteHandler& notes, const VarInfo* record) const {
    const PrintLanguage language = fContext.NoteLanguage();
    const std::string text = record ? notes.GetNoteTextByKey(fValue.Document().VariableTable(), record->Key, language)
                                    : notes.GetNoteTextStr(fCode.Outer.Names.front(), language);
    return text.empty() ? fCode.Default : text;
}

/// The notes of the case, and of the persons, properties and businesses of those whom this letter goes to.
void ListExpansion::AddLetterNotes() {
    if (fCode.HasNames()) RaiseTemplateError("Der kan ikke laves brevnoter ud fra et variabelnavn", kTrace);
    const TLetterInfo& letter = fContext.LetterInfo();
    const bool toMainPerson = fContext.LetterNumber() == kMainPersonLetter;
    const bool toSpouse = fContext.LetterNumber() == kSpouseLetter || (!letter.IsSingle() && !letter.TwoLetters());
    const Holdings mainPersons = toMainPerson ? letter.MainPersonHoldings() : Holdings{};
    const Holdings spouses = toSpouse ? letter.SpouseHoldings() : Holdings{};

    AddOwner(KeyEj::Sag, fCode.Key.EjNr);
    if (toMainPerson) AddOwner(KeyEj::Person, kMainPersonNumber);
    if (toSpouse) AddOwner(KeyEj::Person, kSpouseNumber);
    for (int i = 0; i < Holdings::kCount; ++i) {
        if (mainPersons.Properties[i] || spouses.Properties[i]) AddOwner(KeyEj::Ejendom, i + 1);
        if (mainPersons.Businesses[i] || spouses.Businesses[i]) AddOwner(KeyEj::Virksomhed, i + 1);
    }
}

void ListExpansion::AddOwner(KeyEj owner, int number) {
    VarKey key = fCode.Key;
    key.Ej = owner;
    key.EjNr = number;
    ProcessParms(key);
}

bool ListExpansion::IsFirstToReachItsNote(std::string_view name) {
    std::string identity = NoteIdentity(name);
    if (std::ranges::find(fNotesReached, identity) != fNotesReached.end()) return false;
    fNotesReached.push_back(std::move(identity));
    return true;
}

void ListExpansion::KeepFirstOfEachNote(std::vector<std::string>& names) {
    std::vector<std::string> kept;
    for (std::string& name : names) {
        if (IsFirstToReachItsNote(name)) kept.push_back(std::move(name));
    }
    names = std::move(kept);
}

}  // namespace

void TValuex::ProcessJCode(std::string_view& text) {
    const JCode code = ReadJCode(text, *fContext);
    fJResult.OwnLines = (code.Flags & kJOwnLines) != 0;
    fJResult.HeadText = code.Head;
    GetVarFormat(text, ListsValues(code.Kind));

    if (code.Kind == JKind::LetterRecipient) {
        if (code.RecipientOption == Recipient::None) {
            RaiseTemplateError("Ugyldig eller udefineret brevmodtager", kTrace);
        }
        fContext->SetRecipient(code.RecipientOption);
    } else if (code.Kind == JKind::LetterNotes) {
        ListExpansion(*this, code).AddLetterNotes();
    } else {
        ListExpansion(*this, code).ProcessParms(code.Key);
    }
}

}  // namespace tavolin
