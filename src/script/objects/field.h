#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "script/objects/field_format.h"
#include "script/objects/select.h"
#include "script/objects/text_array.h"

namespace tavolin {

class EExitProc;
class EForm;

enum class SelectState {
    DisplayOnly,
    Input,
    /// Shows the value, and opens another form when it is clicked.
    Link,
};

struct InputResult {
    bool Accepted = false;
    /// Why the variable did not take the text; no error when a list or the exit procedure refused it.
    Error StoreError = Error::None;
};

/// The place on a form where one variable is shown and entered. `Id` is the code of that variable.
class EField : public ESelect {
public:
    explicit EField(const EForm& form);
    ~EField() override;

    /// Reads the definition, and moves the field by the margins of its form.
    void Build(int leftMargin, int topMargin);

    const EForm& Form() const { return fForm; }
    int Line() const { return fLine; }
    int Column() const { return fColumn; }
    int Width() const { return fWidth; }
    const FieldFormat& Format() const { return fFormat; }
    /// The field's name for the user, as in the title of its choice list; may be empty.
    const std::string& OptionText() const { return fOptionText; }
    /// Null when the field has none.
    const ETextArray* ChoiceList() const { return fChoiceList; }
    /// Whether a value must be in the choice list.
    bool LegalIsChoiceList() const { return fLegalIsChoiceList; }
    /// The form that a link opens.
    Symbol LinkForm() const { return fLinkForm; }
    /// The field at which a link opens its form, if any.
    Symbol LinkField() const { return fLinkField; }

    /// The present state. Once it has been read, `NeedsUpdate` no longer counts it as changed.
    SelectState GetSelectState();
    /// Whether the select state has changed, or `Text` is not the variable's value any more.
    bool NeedsUpdate() const;

    /// The value as it was last set or entered.
    const std::string& Text() const { return fText; }
    /// Keeps `text` as the field's value and returns the text to show for it.
    std::string SetText(std::string_view text);
    /// Checks typed text against the field's kind and lists, stores it and runs the exit procedure.
    /// The script's dialog boxes explain a refusal, which leaves the variable as it was.
    InputResult CheckInput(std::string_view input);
    /// Refuses typed text that was meant as a number and is none, as the script's box for a value that its variable
    /// cannot take explains, and before any list could read a number into it.
    InputResult RefuseAsNoNumber(std::string_view input);

private:
    void ReadOption();
    void ReadFormat();
    void ReadLegalValues();
    void ReadInlineList();
    const ETextArray* ReadNamedList();
    void ReadExitProc();
    void TakeKindFromVariable();

    void Select(const ESwitch& applied) override;
    void KeepText(std::string_view text);
    InputResult Check(std::string_view input, bool readable);
    InputResult CheckAndStore(std::string_view input, bool readable);
    bool CompleteFromLists();
    InputResult Store();
    InputResult RefuseFormat(Error error);

    const EForm& fForm;
    int fLine = 0;
    int fColumn = 0;
    int fWidth = 0;
    FieldFormat fFormat;
    std::string fOptionText;
    const ETextArray* fChoiceList = nullptr;
    const ETextArray* fLegalList = nullptr;
    ETextArray fInlineList;
    bool fLegalIsChoiceList = false;
    bool fLegalRead = false;
    std::unique_ptr<EExitProc> fExitProc;

    SelectState fState = SelectState::DisplayOnly;
    bool fStateChanged = true;
    Symbol fLinkForm = 0;
    Symbol fLinkField = 0;
    std::string fText;
};

}  // namespace tavolin
