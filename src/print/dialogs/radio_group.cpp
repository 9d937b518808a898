#include "print/dialogs/radio_group.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

namespace tavolin {

RadioGroup::RadioGroup(const char* name, const QString& caption, const QStringList& items, int chosen)
    : QGroupBox(caption), fButtons(new QButtonGroup(this)) {
    setObjectName(name);
    auto* const layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* const button = new QRadioButton(items[i]);
        button->setChecked(i == chosen);
        fButtons->addButton(button, i);
        layout->addWidget(button);
    }
}

int RadioGroup::Chosen() const {
    return fButtons->checkedId();
}

}  // namespace tavolin
