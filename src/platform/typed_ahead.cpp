#include "platform/typed_ahead.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace tavolin {
namespace {

class KeyCatcher final : public QObject {
public:
    explicit KeyCatcher(std::vector<std::unique_ptr<QKeyEvent>>& keys) : fKeys(keys) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~KeyCatcher() override {
        // One that outlives the application goes with it.
        if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
    }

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

int gDroppers = 0;

/// Drops the keys and clicks that come while it lives.
class InputDropper final : public QObject {
public:
    InputDropper() : QObject(QCoreApplication::instance()), fCatcher(fDropped) { ++gDroppers; }
    ~InputDropper() override { --gDroppers; }

private:
    std::vector<std::unique_ptr<QKeyEvent>> fDropped;
    KeyCatcher fCatcher;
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

void TypedAhead::DropUntilSeen() {
    auto* const dropper = new InputDropper;
    // A round trip to the window system brings every key that it had before the window was put on the screen.
    QGuiApplication::sync();
    QTimer::singleShot(kTimeToSee, dropper, &QObject::deleteLater);
}

bool TypedAhead::IsDropping() {
    return gDroppers > 0;
}

}  // namespace tavolin
