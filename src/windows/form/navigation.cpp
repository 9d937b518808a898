#include "windows/form/navigation.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ranges>
#include <utility>

#include "forms/fields/field.h"
#include "forms/fields/field_scrolling.h"
#include "windows/fields/entry_field.h"

namespace tavolin {
namespace {

/// Lines count before columns.
using Distance = std::pair<int, int>;

bool SharesColumns(const Rect& one, const Rect& other) {
    return one.Left <= other.Right && one.Right >= other.Left;
}

int Centre(const Rect& cells) {
    return cells.Left + cells.Width() / 2;
}

bool IsVertical(Direction direction) {
    return direction == Direction::Up || direction == Direction::Down;
}

bool IsBackward(Direction direction) {
    return direction == Direction::Up || direction == Direction::Previous;
}

/// Nothing when `to` does not lie in that direction.
std::optional<Distance> DistanceTo(const Rect& from, const Rect& to, Direction direction) {
    const int sign = IsBackward(direction) ? -1 : 1;
    const int lines = sign * (to.Top - from.Top);
    const int columns = sign * (to.Left - from.Left);
    if (IsVertical(direction)) {
        if (lines <= 0 || !SharesColumns(from, to)) return std::nullopt;
        return Distance(lines, std::abs(Centre(to) - Centre(from)));
    }
    if (lines < 0 || (lines == 0 && columns < 0)) return std::nullopt;
    return Distance(lines, columns);
}

template <typename Test>
EntryField* FirstThat(std::span<EntryField* const> fields, bool backward, Test test) {
    const auto first = [&](auto&& range) -> EntryField* {
        const auto found = std::ranges::find_if(range, [&](const EntryField* field) { return test(field->Model()); });
        return found == range.end() ? nullptr : *found;
    };
    return backward ? first(fields | std::views::reverse) : first(fields);
}

}  // namespace

EntryField* FindNextField(std::span<EntryField* const> fields, const EntryField& from, Direction direction) {
    const Rect start = from.Model().GetCellRect();
    const auto isCandidate = [&](const TTavoField& field) { return &field != &from.Model() && field.IsSelectable(); };

    EntryField* nearest = nullptr;
    Distance least;
    for (EntryField* field : fields) {
        const std::optional<Distance> distance = DistanceTo(start, field->Model().GetCellRect(), direction);
        if (!distance || (nearest && *distance > least) || !isCandidate(field->Model())) continue;
        nearest = field;
        least = *distance;
    }
    if (nearest || direction == Direction::Enter) return nearest;

    return FirstThat(fields, IsBackward(direction), [&](const TTavoField& field) {
        return isCandidate(field) && (!IsVertical(direction) || SharesColumns(start, field.GetCellRect()));
    });
}

EntryField* FindViewField(std::span<EntryField* const> fields, EntryField* active, const Rect& view, bool upward) {
    if (active && IsInsideRect(active->Model(), view)) return active;
    for (const auto isInView : {IsInsideRect, IntersectsRect}) {
        const auto test = [&](const TTavoField& field) { return isInView(field, view); };
        if (EntryField* const field = FirstThat(fields, upward, test)) return field;
    }
    return active;
}

}  // namespace tavolin
