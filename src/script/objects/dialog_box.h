#pragma once

#include <array>
#include <string>
#include <vector>

#include "script/objects/button.h"
#include "script/objects/layout_options.h"

namespace tavolin {

/// A message box of the script, with up to four buttons.
class EDialogBox : public EObject {
public:
    explicit EDialogBox(EDocument& document);

    void Build();

    /// The title; may be empty.
    const std::string& Caption() const { return fLayout.Caption; }
    /// With their margins.
    const std::vector<std::string>& Lines() const { return fLines; }
    const Appearance& Look() const { return fLayout.Look; }
    /// Null when the box has no such button.
    const EButton* Button(ButtonSignal signal) const { return fButtons.at(static_cast<std::size_t>(signal)); }
    /// That of the button listed first; every box has one.
    ButtonSignal DefaultSignal() const { return fDefaultButton->Signal(); }

private:
    Token ReadLines();
    Token ReadButtons();
    void AddLine(std::string line);

    LayoutOptions fLayout;
    std::vector<std::string> fLines;
    std::array<const EButton*, kButtonSignalCount> fButtons{};
    const EButton* fDefaultButton = nullptr;
};

}  // namespace tavolin
