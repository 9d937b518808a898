#pragma once

#include <vector>

#include <QWidget>

#include "core/drawing/color.h"
#include "platform/drawing/qt_canvas.h"

namespace tavolin {

class EntryField;
class ScreenWindow;

/// The whole of a form: it paints the lines and the marks around the fields, which are its children.
class FormSheet final : public QWidget {
public:
    /// Where the layout's origin lies. The active field's mark stands to the left of it, clear of the text.
    static constexpr Point kInset{12, 8};

    explicit FormSheet(ScreenWindow& window);

    /// By line and then by column.
    const std::vector<EntryField*>& Fields() const { return fFields; }

    /// On this window's canvas, at the screen's present resolution.
    void MeasureProgramFont();
    void CalculateLayout();
    /// Repaints only what has changed.
    void RefreshFields();
    /// Null takes the mark away.
    void MarkActiveField(const EntryField* field);
    void RepaintMarker(const EntryField& field);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Paint(const QRegion& region);
    QRect ActiveMark() const;

    ScreenWindow& fWindow;
    QtCanvas fCanvas;
    std::vector<EntryField*> fFields;
    const EntryField* fActiveField = nullptr;
    Color fBackground;
};

}  // namespace tavolin
