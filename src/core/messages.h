#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/error.h"

namespace tavolin {

enum class MessageIcon { None, Information, Warning, Critical };
enum class MessageButtons {
    Ok,
    OkCancel,
    YesNoCancel,
    /// For a question before what cannot be undone: "No" is the default, and closing the box answers it.
    YesNo,
};
enum class Answer { Ok, Cancel, Yes, No };

struct MessageBox {
    std::string Text;
    std::string Caption = "Tavolin";
    MessageIcon Icon = MessageIcon::None;
    MessageButtons Buttons = MessageButtons::Ok;
};

/// The message sink: whoever shows message boxes to the user. Without one, messages go to standard error.
class Messages {
public:
    virtual ~Messages() = default;

    virtual Answer Show(const MessageBox& box) = 0;
    virtual void Beep() = 0;

    static Messages& Sink();
};

/// Makes a sink the program's message sink while it lives.
class ScopedMessageSink {
public:
    explicit ScopedMessageSink(Messages& sink);
    ~ScopedMessageSink();
    ScopedMessageSink(const ScopedMessageSink&) = delete;
    ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;

private:
    Messages* fPrevious;
};

Answer ShowMessageBox(const MessageBox& box);
void Beep();

/// Shows a text in a plain box, without a beep.
void ShowMessage(std::string_view text);

/// Beeps and shows the text of an expected failure.
void ShowWarning(std::string_view text);

/// Shows the text, the message of the index and the name of the function that was broken off.
void ShowErrorBox(Error index, std::string_view text, std::string_view extraText = {}, bool fatal = false);

/// Shows the exception being handled. `handlerName` stands in when the exception names no function.
void ShowCurrentException(std::string_view handlerName) noexcept;

/// Runs the body of an event handler and shows what it throws. Tells whether it ran to its end.
template <typename Body>
bool Guarded(std::string_view handlerName, Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        ShowCurrentException(handlerName);
        return false;
    }
}

}  // namespace tavolin
