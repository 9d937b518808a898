#include "core/messages.h"

#include <cstdio>
#include <new>

#include "core/encoding.h"

namespace tavolin {
namespace {

class ConsoleMessages : public Messages {
public:
    Answer Show(const MessageBox& box) override {
        std::fputs(ToUtf8(box.Caption + ": " + box.Text + '\n').c_str(), stderr);
        return box.Buttons == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
    }
    void Beep() override {}
};

Messages* installedSink = nullptr;

std::string ErrorBoxText(Error index, std::string_view text, std::string_view extraText) {
    constexpr std::size_t kMaxLength = 1020;
    std::string result;
    const auto append = [&](std::string_view part) {
        if (result.size() < kMaxLength) result += part.substr(0, kMaxLength - result.size());
    };
    const auto appendLine = [&](std::string_view line) {
        if (!result.empty()) result += '\n';
        append(line);
    };

    append(text);
    if (index != Error::None && TErrorTable::Contains(index)) appendLine(TErrorTable::FindMessage(index));
    if (!extraText.empty()) {
        appendLine(extraText);
        append(" måtte afbrydes"_dk);
    }
    return result;
}

void RethrowAndShow(std::string_view handlerName) {
    try {
        throw;
    } catch (const EPlainFailure& failure) {
        ShowWarning(failure.Message());
    } catch (const ETavoExcpt& failure) {
        ShowErrorBox(failure.Index(), failure.Message(), failure.ExtraText(), failure.Fatal());
    } catch (const std::bad_alloc&) {
        ShowErrorBox(Error::OutOfMemory, "0", handlerName);
    } catch (const std::exception& failure) {
        ShowErrorBox(Error::Unspecified, FromUtf8(failure.what()), handlerName);
    } catch (...) {
        ShowErrorBox(Error::Unspecified, "Uventet fejl", handlerName);
    }
}

}  // namespace

Messages& Messages::Sink() {
    static ConsoleMessages console;
    return installedSink ? *installedSink : console;
}

ScopedMessageSink::ScopedMessageSink(Messages& sink) : fPrevious(std::exchange(installedSink, &sink)) {}

ScopedMessageSink::~ScopedMessageSink() {
    installedSink = fPrevious;
}

Answer ShowMessageBox(const MessageBox& box) {
    return Messages::Sink().Show(box);
}

void Beep() {
    Messages::Sink().Beep();
}

void ShowMessage(std::string_view text) {
    ShowMessageBox({.Text = std::string(text)});
}

void ShowWarning(std::string_view text) {
    Beep();
    ShowMessage(text);
}

void ShowErrorBox(Error index, std::string_view text, std::string_view extraText, bool fatal) {
    ShowMessageBox({.Text = ErrorBoxText(index, text, extraText),
                    .Caption = fatal ? "Tavolin bør afsluttes"_dk : "Tavolin programfejl"_dk,
                    .Icon = MessageIcon::Critical});
}

void ShowCurrentException(std::string_view handlerName) noexcept {
    try {
        RethrowAndShow(handlerName);
    } catch (...) {
        // Not even a box could be made. The program goes on, so that the user may still save.
        std::fputs("Tavolin: Uventet fejl\n", stderr);
    }
}

}  // namespace tavolin
