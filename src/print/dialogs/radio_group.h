#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace tavolin {

/// A framed column of radio buttons, of which one is always chosen.
class RadioGroup : public QGroupBox {
public:
    RadioGroup(const char* name, const QString& caption, const QStringList& items, int chosen);

    int Chosen() const;
    const QButtonGroup* Buttons() const { return fButtons; }

private:
    QButtonGroup* fButtons;
};

}  // namespace tavolin
