#pragma once

#include <memory>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "platform/drawing/qt_canvas.h"

namespace tavolin {

class ScreenWindow;
class TTavoField;
class TTavoForm;

/// The document's bottom line, which each window shows in a strip of its own.
class StatusLine {
public:
    explicit StatusLine(std::unique_ptr<TTavoForm> form);
    ~StatusLine();

    /// A child of the window, named "BundLinie". Its accessible description is the values that it shows.
    QWidget* CreateStrip(ScreenWindow& window);

    void CalculateLayout();
    /// Reads the values again, if any strip is on the screen.
    void Refresh();

private:
    class Strip;

    void ShowValues(QWidget& strip) const;
    void Paint(QWidget& strip);
    void PaintField(const TTavoField& field, int rightEdge);

    std::unique_ptr<TTavoForm> fForm;
    QtCanvas fCanvas;
    int fHeight = 0;
    std::vector<QPointer<QWidget>> fStrips;
};

}  // namespace tavolin
