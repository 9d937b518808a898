#include "platform/radio_group.h"

#include <QBoxLayout>
#include <QRadioButton>

namespace tavolin {

RadioGroup::RadioGroup(const char* name, const QString& caption, const QStringList& items, int selected,
                       QWidget* parent, Qt::Orientation orientation)
    : QGroupBox(caption, parent) {
    setObjectName(name);
    new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    SetItems(items, selected);
}

void RadioGroup::SetItems(const QStringList& captions, int selected) {
    qDeleteAll(fButtons.buttons());
    QWidget* previous = this;
    for (int index = 0; index < captions.size(); ++index) {
        auto* const button = new QRadioButton(captions[index], this);
        layout()->addWidget(button);
        fButtons.addButton(button, index);
        // A new widget goes last in the tab order, but these belong at the group's place. Qt passes over a
        // widget that takes no focus when it sets the order.
        setFocusPolicy(Qt::TabFocus);
        setTabOrder(previous, button);
        setFocusPolicy(Qt::NoFocus);
        previous = button;
    }
    Select(selected);
}

void RadioGroup::Select(int index) {
    QAbstractButton* const chosen = fButtons.button(index);
    if (!chosen) return;
    chosen->setChecked(true);
    // Qt would give a new dialog's focus to the first button, and the arrow keys would start from there.
    for (QAbstractButton* button : fButtons.buttons()) {
        button->setFocusPolicy(button == chosen ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

}  // namespace tavolin
