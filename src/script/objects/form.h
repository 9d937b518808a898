#pragma once

#include <memory>
#include <string>
#include <vector>

#include "script/objects/field.h"
#include "script/objects/layout_options.h"

namespace tavolin {

class EInitProc;
struct LiveObjects;

/// What the script's conditions say of one line of a print form.
struct PrintLineItem {
    /// The line is the first after a condition.
    bool ConditionStart = false;
    /// The line stands under a condition that was false when the form was built.
    bool Suppressed = false;

    bool operator==(const PrintLineItem&) const = default;
};

/// A form of the script: lines of text with fields on them. `EDocumentAPI::NewForm` builds one for each window.
/// It may be destroyed after its parent and after its document, but not used after its document.
class EForm : public EObject {
public:
    /// `parent` is null unless this is a sub-form.
    EForm(EDocument& document, const EForm* parent);
    ~EForm() override;

    void Build();

    /// May be empty.
    const std::string& Title() const { return fLayout.Caption; }
    /// The smallest extent, in characters and lines.
    int Width() const { return fWidth; }
    int Height() const { return fHeight; }
    const Appearance& Look() const { return fLayout.Look; }
    /// With their margins.
    const std::vector<std::string>& Lines() const { return fLines; }
    /// One for each line of a print form; none for a screen form.
    const std::vector<PrintLineItem>& PrintItems() const { return fPrintItems; }
    const std::vector<std::unique_ptr<EField>>& Fields() const { return fFields; }
    /// The name list through which the form was opened, if any.
    Symbol NameListCode() const { return fNameListCode; }
    /// The menu line to show while the form is active, if any.
    Symbol MenuListCode() const { return fMenuListCode; }

    /// Makes the outermost form around this one the document's selected form.
    void Activate() const;

private:
    /// What the statements between the lines have switched on; it carries over from one block to the next.
    struct LineState {
        bool StripDots = false;
        PrintLineItem Item;
    };

    virtual bool IsPrintForm() const { return false; }

    Token ReadOptions();
    void ReadReference(Token introducer);
    void ReadFields();
    void ReadLines(LineState& state);
    void ReadLineStatement(LineState& state);
    void AddLine(std::string line, PrintLineItem item);

    std::shared_ptr<LiveObjects> fLive;
    const EForm* fParent;
    LayoutOptions fLayout;
    int fWidth = 0;
    int fHeight = 0;
    std::vector<std::string> fLines;
    std::vector<PrintLineItem> fPrintItems;
    std::vector<std::unique_ptr<EField>> fFields;
    Symbol fNameListCode = 0;
    Symbol fMenuListCode = 0;
    std::unique_ptr<EInitProc> fInitProc;
    std::unique_ptr<EExitProc> fExitProc;
};

/// A form for the printer. The conditions of its lines are evaluated when it is built.
class EPrintForm : public EForm {
public:
    explicit EPrintForm(EDocument& document) : EForm(document, nullptr) {}

private:
    bool IsPrintForm() const override { return true; }
};

}  // namespace tavolin
