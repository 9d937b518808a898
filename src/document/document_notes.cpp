#include "document/document_notes.h"

#include "config/parameter_file.h"
#include "core/decimal_rounding.h"
#include "core/files/paths.h"
#include "core/files/system_file.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text.h"
#include "document/document.h"
#include "document/document_host.h"
#include "document/document_view.h"
#include "document/script_names.h"
#include "document/shares.h"
#include "script/document/document_api.h"

namespace tavolin {
namespace {

constexpr int kAmountDecimals = 2;

std::string ServerDate(TDateValue date) {
    return ReplaceAll(date.Format(), ".", "-");
}

DateRange PeriodOf(const TNoteAmountData& line) {
    return {TDateValue::Parse(line.FromDate), TDateValue::Parse(line.ToDate)};
}

/// The days over which a line's amount is spread: its own, or the year's for a line without dates.
DateRange SpreadOf(const TNoteAmountData& line, DateRange year) {
    const DateRange dates = PeriodOf(line);
    return dates.Start.IsValid() ? dates : year;
}

}  // namespace

std::vector<TNoteAmountData> AmountLines(TNoteHandler& notes, std::string_view name) {
    std::vector<TNoteAmountData> lines;
    notes.NoteFormSetVarName(name);
    for (auto line = notes.GetFirstNoteVarInfo(); line; line = notes.GetNextNoteVarInfo()) lines.push_back(*line);
    return lines;
}

long double DecimalAmount(const TNoteAmountData& line) {
    return RoundDecimals(line.Amount, kAmountDecimals);
}

long double CountedPart(const TNoteAmountData& line, DateRange range, DateRange year) {
    return CountedFraction(range, SpreadOf(line, year));
}

void DocumentNotes::Start() {
    Stop();
    const DateRange period = fDocument.Period();
    fHandler.LoadNoteDll(fDocument.Host().Parameters().Folder().Path(), fDocument.CaseNo(), ServerDate(period.Start),
                         ServerDate(period.End));
    if (!Running()) ShowMessage("fNoteHandler->InitNotes fejlede i TTavoDoc::InitNotes!");
    fStarted = true;
}

void DocumentNotes::Stop() {
    fHandler.Close();
    fNames.clear();
    fUnreadSection.clear();
}

bool DocumentNotes::HasNote(std::string_view name) const {
    return ContainsIgnoreCase(fNames, name);
}

void DocumentNotes::SyncNoteList(std::string_view name) {
    if (!fHandler.NoteEntered(name)) {
        std::erase_if(fNames, [&](const std::string& listed) { return EqualsIgnoreCase(listed, name); });
    } else if (!HasNote(name)) {
        fNames.emplace_back(name);
    }
}

bool DocumentNotes::IsNumber(std::string_view name) const {
    const VariableNode* variable = fDocument.FindVar(name);
    return variable && variable->Type == VariableType::Number;
}

Error DocumentNotes::UpdateNoteAmount(std::string_view name) {
    if (name.empty()) return Error::IllegalCall;
    const std::string_view plainName = name.starts_with(kOneOffPrefix) ? name.substr(kOneOffPrefix.size()) : name;
    if (!IsNumber(plainName) || !fHandler.NoteLinesEntered(plainName)) return Error::None;
    const std::string oneOffName = std::string(kOneOffPrefix).append(plainName);
    const bool hasOneOff = fDocument.FindVar(oneOffName) != nullptr;

    // A dated line counts in the year, and in each period, with the part of its days that lies there; an undated
    // one counts whole in the year, and in each period by the period's days. A period takes its part unrounded by the
    // tolerance, so that the periods add up to what the year counts.
    const DateRange year = WholeYear(fDocument.Year());
    const std::span<TTavoDoc* const> periods = fDocument.Periods();
    struct Total {
        DecimalReal Year;
        std::vector<DecimalReal> Parts;
    };
    Total plain{{}, std::vector<DecimalReal>(periods.size())};
    Total oneOff = plain;
    for (const TNoteAmountData& line : AmountLines(fHandler, name)) {
        const DateRange spread = SpreadOf(line, year);
        const long double share = CountedFraction(year, spread);
        // A share of none is 0 itself.
        if (share == 0) continue;
        Total& total = hasOneOff && line.ToDate.empty() ? oneOff : plain;
        const long double amount = DecimalAmount(line);
        total.Year = total.Year + AsRead(amount) * AsRead(share);
        for (std::size_t index = 0; index < periods.size(); ++index) {
            total.Parts[index] =
                total.Parts[index] + AsRead(amount) * AsRead(PeriodFraction(periods[index]->Period(), spread));
        }
    }

    const auto put = [&](const std::string_view variable, const Total& total) {
        return fDocument.SetVarValueInParts(
            variable, FormatFixed(RoundDecimals(total.Year, kAmountDecimals), kAmountDecimals), total.Parts);
    };
    const Error result = put(plainName, plain);
    if (result != Error::None || !hasOneOff) return result;
    return put(oneOffName, oneOff);
}

bool DocumentNotes::UpdateAllNotes(const std::function<bool()>& change) {
    // Only these got their value from their note; any other was typed, and stays when the note goes.
    std::vector<std::string> summed = fNames;
    std::erase_if(summed, [&](const std::string& name) { return !IsNumber(name) || !fHandler.NoteLinesEntered(name); });
    if (!change()) return false;

    fDocument.SetModified();
    fNames = fHandler.GetNoteVariableList();
    // A variable that cannot be written does not keep the others from following their notes.
    for (const std::string& name : summed) {
        if (!HasNote(name)) static_cast<void>(fDocument.SetVarValue(name, "0"));
    }
    for (const std::string& name : fNames) static_cast<void>(UpdateNoteAmount(name));
    return true;
}

void DocumentNotes::EditNotes() {
    if (!Running()) return;
    if (UpdateAllNotes([&] { return fHandler.EditNotes(); })) {
        static_cast<void>(fDocument.RunProcedure(script_names::kOwnerChange));
        fDocument.View().RefreshNoteMarks();
        fDocument.UpdateAllForms();
    }
    fDocument.View().RaiseMainForm();
}

void DocumentNotes::ImportNotes(const std::filesystem::path& file) {
    if (Running() && !UpdateAllNotes([&] { return fHandler.ImportNotes(file); })) {
        ShowWarning("Noterne i " + PathText(file) + " kunne ikke indlæses!"_dk);
    }
}

bool DocumentNotes::LoadNotes(const std::filesystem::path& file, std::int64_t position, std::string_view section) {
    if (!Running()) {
        fUnreadSection = section;
        return true;
    }
    const bool read = section.empty() || fHandler.ReadNotes(file, static_cast<int>(position));
    fNames = fHandler.GetNoteVariableList();
    NameNotesFiledUnderCodes();
    return read;
}

void DocumentNotes::NameNotesFiledUnderCodes() {
    for (std::string& entry : fNames) {
        if (entry.size() != sizeof(Symbol)) continue;
        const std::string name = fDocument.Script().GetName(ReadSymbol(entry.data()));
        if (name != entry && fHandler.RenameNote(entry, name) == note_api::RenameResult::Renamed) entry = name;
    }
}

bool DocumentNotes::SaveNotes(const std::filesystem::path& file, SaveFlags flags) {
    if (Running()) return fHandler.SaveNotes(file, flags);
    TTavoWin32File target(file);
    return target.Open(TTavoWin32File::Mode::Append) && target.Write(fUnreadSection) && target.Close();
}

}  // namespace tavolin
