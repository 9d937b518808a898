#pragma once

#include <memory>
#include <vector>

class QKeyEvent;
class QWidget;

namespace tavolin {

/// The keys that the user has typed on while a dialog was being made. Once the dialog is shown, Qt would give them to
/// the window below it, which the dialog blocks, and they would be lost.
class TypedAhead {
public:
    /// Takes the keys that are waiting to be handled. Clicks that are waiting are dropped, as the dialog would drop
    /// them.
    static TypedAhead Collect();

    TypedAhead(TypedAhead&&) noexcept;
    ~TypedAhead();

    /// Hands the keys to the widget, in their order, once its dialog runs.
    void PostTo(QWidget& widget) const;

private:
    TypedAhead();

    std::vector<std::unique_ptr<QKeyEvent>> fKeys;
};

}  // namespace tavolin
