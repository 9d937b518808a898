#include "noteserver/year_change.h"

#include "noteserver/note_store.h"

namespace tavolin {
namespace {

using note_api::YearChangeMode;

std::optional<bool> KeepsValue(YearChangeMode mode) {
    switch (mode) {
        case YearChangeMode::ValueAlwaysCarried:
        case YearChangeMode::ValueCarriedWithBalances:
        case YearChangeMode::ValueCarried: return true;
        case YearChangeMode::ValueDropped:
        case YearChangeMode::ClosingBalance:
        case YearChangeMode::ComputedClosingBalance:
        case YearChangeMode::ValueDroppedWithBalances: return false;
    }
    return std::nullopt;
}

bool MoveDate(TDateValue& date, int years) {
    if (!date.IsValid()) return true;
    if (years < kFirstLineYear - date.Year() || years > kLastLineYear - date.Year()) return false;

    const TDateValue moved = TDateValue::FromParts(date.Year() + years, date.Month(), date.Day());
    const bool lostLeapDay = moved.Month() != date.Month();
    date = lostLeapDay ? TDateValue(moved.DayNumber() - 1) : moved;
    return true;
}

}  // namespace

bool CarryNote(NoteStore& store, YearChangeMode mode, std::string_view name, std::string_view openingBalanceName,
               int fromYear, int toYear) {
    const std::optional<bool> keepsValue = KeepsValue(mode);
    if (!keepsValue) return false;

    const int years = toYear - fromYear;
    Note note = store.FindOrNew(name);
    for (AmountLine& line : note.Lines) {
        // A line that is dated in the new year already, or later, belongs to that time; moved on, it never would.
        if (years > 0 && line.Period.Start.Year() >= toYear) continue;
        if (!MoveDate(line.Period.Start, years) || !MoveDate(line.Period.End, years)) return false;
    }

    Note opening = store.FindOrNew(openingBalanceName);
    // Lines that were kept from an audience stay so in the note that they found.
    if (opening.IsEmpty()) opening.Audiences = note.Audiences;
    opening.Lines = note.Lines;

    if (!*keepsValue) note.Lines.clear();
    store.Put(std::move(note));
    if (!openingBalanceName.empty()) store.Put(std::move(opening));
    return true;
}

}  // namespace tavolin
