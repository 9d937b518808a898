#pragma once

#include "core/messages.h"

class QWidget;

namespace tavolin {

/// The window over which a dialog opens: the topmost modal one, else the active one; null when there is neither.
QWidget* DialogParent();

/// Modal message boxes with Danish buttons.
class QtMessages : public Messages {
public:
    Answer Show(const MessageBox& box) override;
    void Beep() override;
};

}  // namespace tavolin
