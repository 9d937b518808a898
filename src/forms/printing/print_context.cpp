#include "forms/printing/print_context.h"

#include "forms/lines/line_list.h"
#include "forms/lines/line_painter.h"

namespace tavolin {

int PaintSheet(const PrintContext& context, const TPrinterMetrics& metrics, const TLineList& lines, Sheet sheet,
               int strip) {
    constexpr float kPointsPerInch = 72;
    if (sheet.FirstRow >= lines.RowCount()) return sheet.FirstRow;
    Canvas& canvas = context.Output.GetCanvas();
    sheet.Scale = static_cast<float>(canvas.PixelsPerInch()) / kPointsPerInch;
    metrics.ApplyScaling(canvas, strip, lines.Rows()[sheet.FirstRow].Top);
    return PaintLines(lines, context.PrintFonts, canvas, sheet);
}

}  // namespace tavolin
