#pragma once

#include <QLineEdit>
#include <QMenu>
#include <gmock/gmock.h>

#include "support/modal_dialogs.h"
#include "support/recorded_messages.h"
#include "support/widgets.h"
#include "support/windowed_host.h"

namespace tavolin {

using testing::ElementsAre;
using testing::IsEmpty;

/// A new document on the screen, and a user at its keyboard and mouse.
class WindowTest : public testing::Test {
protected:
    WindowTest();

    /// Lets the desktop activate windows, and closed ones be destroyed.
    static void Settle();
    /// The names of the visible windows, sorted.
    static std::vector<std::string> OpenWindows();
    static QWidget& Window(const QString& name = "Hoved");
    static QLineEdit& Field(const QString& name, const QString& window = "Hoved");
    static QString Shown(const QString& name) { return Field(name).text(); }
    /// The name of the field that gets the keys.
    static std::string Focused();

    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    static void Keys(const QString& text);
    static void Click(QWidget& widget);
    /// Types a text into a field of the main form, and leaves the focus there.
    static void TypeInto(const QString& name, const QString& text);

    /// The entry at the end of a path of captions from the menu bar of the active window.
    static QAction& MenuEntry(const QStringList& path);
    static void Choose(const QStringList& path);
    static std::vector<std::string> Captions(const QWidget& menu, bool onlyEnabled = false);

    /// Presses Enter in the script's box with that caption.
    static NextDialog ExpectBox(const QString& caption);

    std::string Value(std::string_view name) const { return Document->GetVarText(name); }

    RecordedMessages Messages;
    WindowedHost Host;
    std::unique_ptr<TTavoDoc> Document;
};

}  // namespace tavolin
