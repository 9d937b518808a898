#pragma once

#include <QButtonGroup>
#include <QGroupBox>

namespace tavolin {

/// A framed group of radio buttons, which are known by their position.
class RadioGroup : public QGroupBox {
public:
    RadioGroup(const char* name, const QString& caption, const QStringList& items, int selected,
               QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Vertical);

    /// Replaces the buttons. An "&" in a caption marks its accelerator.
    void SetItems(const QStringList& captions, int selected);
    void Select(int index);
    /// -1 when there is none.
    int Selected() const { return fButtons.checkedId(); }
    const QButtonGroup& Buttons() const { return fButtons; }

private:
    QButtonGroup fButtons;
};

}  // namespace tavolin
