#pragma once

namespace tavolin {

struct PrintContext;
struct TFormularData;

/// Draws the year's general background on the current sheet, and over it that of `page` unless that is null.
void DrawBackgrounds(const PrintContext& context, const TFormularData* page);

}  // namespace tavolin
