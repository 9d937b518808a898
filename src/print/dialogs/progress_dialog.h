#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <string_view>

class QDialog;
class QLabel;

namespace tavolin {

enum class ProgressLine { Subject, Step, Detail };

/// The window "MS Word udskrift", which stays on top while a Word printout runs. It is shown while it lives.
class TProgressForm {
public:
    TProgressForm();
    ~TProgressForm();

    /// Also calls `ProcessEvents`.
    void SetText(ProgressLine line, std::string_view text);
    /// Lets the window be painted and "Annuller" be pressed. It costs next to nothing when it was just done.
    void ProcessEvents();
    /// Whether "Annuller" has been pressed. That stops nothing by itself.
    bool IsAborted() const { return fAborted; }
    void Hide();

private:
    void Cancel();

    std::unique_ptr<QDialog> fWindow;
    std::array<QLabel*, 3> fLabels{};
    std::chrono::steady_clock::time_point fNextEvents;
    bool fAborted = false;
};

}  // namespace tavolin
