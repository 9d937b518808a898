#pragma once

#include <cstddef>
#include <string>

#include "script/objects/object.h"
#include "script/objects/trigger.h"

namespace tavolin {

/// The place of a button in a dialog box, and the answer that it gives.
enum class ButtonSignal { Cancel, Ok, Yes, No };
inline constexpr std::size_t kButtonSignalCount = 4;

/// A button of the script's dialog boxes.
class EButton : public EObject {
public:
    using EObject::EObject;

    void Build();

    const std::string& Caption() const { return fCaption; }
    ButtonSignal Signal() const { return fSignal; }

    /// Carries out the event action, or else the procedure.
    void Run() const { fTrigger.Fire(Document()); }

private:
    void ReadOption();

    std::string fCaption;
    ButtonSignal fSignal = ButtonSignal::Cancel;
    Trigger fTrigger;
};

}  // namespace tavolin
