#pragma once

#include <functional>
#include <list>
#include <vector>

#include <QByteArray>
#include <QPageLayout>

#include "core/drawing/printer.h"
#include "platform/drawing/qt_canvas.h"
#include "platform/metafile/metafile.h"

namespace tavolin {

PageGeometry GeometryOf(const QPageLayout& layout);

/// The sheets of a document in the making. As a canvas it measures at once, and keeps what is drawn for `ToPdf`.
class PrintDocument : public QtCanvas {
public:
    PrintDocument();

    bool IsEmpty() const { return fSheets.empty(); }
    void Clear();
    void AddSheet(const QPageLayout& layout);
    /// Changes the last sheet's layout, unless something is drawn on it.
    void TurnBlankSheet(const QPageLayout& layout);
    void AddMetafile(std::string_view bytes, const TPrintFieldValues& values);

    /// Empty when the PDF could not be made.
    QByteArray ToPdf(const QString& title, int copies, bool collate) const;

    void SetFont(const Font& font) override;
    void SetPen(Color color, int width) override;
    void SetOrigin(Point origin) override { fState.Origin = origin; }
    void SetScale(double scale) override { fState.Scale = scale; }
    void TextOut(Point at, std::string_view text) override;
    void TextRect(const Rect& clip, Point at, std::string_view text) override;
    void DrawTextInRect(const Rect& rect, std::string_view text, TextFormat format) override;
    void Line(Point from, Point to) override;
    void FillRect(const Rect& rect, Color color) override;

private:
    struct State {
        Font TextFont;
        Color PenColor = kBlack;
        int PenWidth = 1;
        Point Origin;
        double Scale = 1;
    };
    using Stroke = std::function<void(Canvas&, QPainter&)>;
    struct Sheet {
        QPageLayout Layout;
        std::vector<std::pair<State, Stroke>> Strokes;
    };

    void Add(Stroke stroke);
    static void Paint(const Sheet& sheet, QtCanvas& canvas, QPainter& painter);

    State fState;
    std::vector<Sheet> fSheets;
    std::list<Metafile> fMetafiles;
};

}  // namespace tavolin
