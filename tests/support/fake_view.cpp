#include "support/fake_view.h"

#include "document/periods/doc_array.h"
#include "script/objects/dialog_box.h"

namespace tavolin {

void FakeWindow::RunYearDialog() {
    fView.InYearDialog();
}

FormWindow* FakeView::FindForm(Symbol form, const TDocArray& documents) {
    for (FakeWindow& window : Windows) {
        if (window.Removed || window.Request.Form != form) continue;
        if (window.Request.Documents->Range() == documents.Range()) return &window;
    }
    return nullptr;
}

void FakeView::Show(bool show) {
    for (FakeWindow& window : Windows) {
        if (&window == MainForm()) {
            window.Visible = show;
        } else if (!show) {
            window.Removed = true;
        }
    }
}

std::optional<ButtonSignal> FakeView::ShowDialogBox(const EDialogBox& box) {
    ShownBoxes.push_back(box.Id());
    InDialogBox();
    return DialogAnswer;
}

}  // namespace tavolin
