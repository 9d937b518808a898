#include "windows/dialogs/input_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/messages.h"
#include "core/text.h"
#include "platform/modal_dialog.h"
#include "platform/text_validator.h"

namespace tavolin {
namespace {

class TInputForm : public ModalDialog {
public:
    TInputForm(QWidget* parent, const QString& caption, const QString& prompt)
        : ModalDialog(parent, "InputForm", caption), fField(new QLineEdit(this)) {
        fField->setObjectName("InputField");
        fField->setValidator(new Windows1252Validator(fField));
        QPushButton* const ok = MakeButton("OKButton", "OK", [this] { OKButtonClick(); });
        ok->setDefault(true);

        auto* const entry = new QVBoxLayout;
        entry->setSpacing(kDialogGap / 3);
        entry->addWidget(MakeLabel(prompt));
        entry->addWidget(fField);
        Stack({entry, SpreadRow({ok, MakeButton("CancelButton", "Annuller", [this] { reject(); })})});
        fField->setFocus();
    }

    std::string Text() const { return FromQString(fField->text()); }

private:
    void OKButtonClick() {
        if (Trim(Text()).empty()) return ShowWarning("Der er ikke indtastet noget!");
        accept();
    }

    QLineEdit* fField;
};

}  // namespace

std::optional<std::string> AskSettingName(QWidget* parent) {
    TInputForm form(parent, "Ny indstilling", "Navn på indstillingen");
    return form.Run() ? std::optional(form.Text()) : std::nullopt;
}

}  // namespace tavolin
