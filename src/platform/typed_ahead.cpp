#include "platform/typed_ahead.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tavolin {
namespace {

class KeyCatcher final : public QObject {
public:
    explicit KeyCatcher(std::vector<std::unique_ptr<QKeyEvent>>& keys) : fKeys(keys) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~KeyCatcher() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease: fKeys.emplace_back(static_cast<QKeyEvent*>(event)->clone()); return true;
            // A key that is taken for a shortcut would never come as a key.
            case QEvent::ShortcutOverride: event->accept(); return true;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel: return true;
            default: return false;
        }
    }

private:
    std::vector<std::unique_ptr<QKeyEvent>>& fKeys;
};

}  // namespace

TypedAhead::TypedAhead() = default;
TypedAhead::TypedAhead(TypedAhead&&) noexcept = default;
TypedAhead::~TypedAhead() = default;

TypedAhead TypedAhead::Collect() {
    TypedAhead typed;
    const KeyCatcher catcher(typed.fKeys);
    QCoreApplication::processEvents();
    return typed;
}

void TypedAhead::PostTo(QWidget& widget) const {
    for (const auto& key : fKeys) QCoreApplication::postEvent(&widget, key->clone());
}

}  // namespace tavolin
