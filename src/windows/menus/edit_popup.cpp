#include "windows/menus/edit_popup.h"

#include <functional>

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "document/document.h"
#include "document/document_notes.h"
#include "forms/form.h"
#include "platform/guarded_slot.h"
#include "windows/fields/entry_field.h"
#include "windows/fields/field_actions.h"
#include "windows/form/screen_window.h"
#include "windows/window_set.h"

namespace tavolin {

void ShowEditPopup(EntryField& field, const QPoint& place) {
    const auto isActive = [&field] { return field.Window().Windows().Focus().Field() == &field; };
    if (isActive()) field.ResumeEditing();

    // It is no child of the field, whose colours and font it would take. Nor can it go when it closes, which is before
    // its command runs; the next one replaces it.
    delete field.Window().findChild<QMenu*>("EditPopup", Qt::FindDirectChildrenOnly);
    auto* const popup = new QMenu(&field.Window());
    popup->setObjectName("EditPopup");

    const auto add = [&](const char* caption, bool enabled, const std::function<void(EntryField&)>& command) {
        QAction* const item = popup->addAction(caption);
        item->setEnabled(enabled && isActive());
        ConnectGuarded(item, &QAction::triggered, &field, "TTavoPopupMenu::ItemClick", [=, &field] {
            if (!isActive()) return;
            field.ResumeEditing();
            command(field);
        });
    };
    const bool editable = !field.isReadOnly();
    const bool selected = field.hasSelectedText();
    DocumentNotes& notes = field.Window().Form().Document().Notes();

    add("Fortryd", editable && field.isUndoAvailable(), &QLineEdit::undo);
    popup->addSeparator();
    add("Klip", editable && selected, &QLineEdit::cut);
    add("Kopier", selected, &QLineEdit::copy);
    add("Sæt ind", editable && !QGuiApplication::clipboard()->text().isEmpty(), &QLineEdit::paste);
    add("Slet", editable && selected, &QLineEdit::del);
    popup->addSeparator();
    add("Marker alt", true, &QLineEdit::selectAll);
    // Until the document has started its notes, notes are no part of it.
    if (notes.Started()) {
        popup->addSeparator();
        add("Indsæt note", field.Model().IsSelectable() && notes.Running(), InsertNote);
    }
    popup->popup(place);
}

}  // namespace tavolin
