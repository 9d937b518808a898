#include "noteserver/dialogs/note_list_dialog.h"

#include <algorithm>

#include <QHeaderView>
#include <QTreeWidget>

#include "noteserver/dialogs/modal.h"
#include "noteserver/dialogs/note_dialog.h"
#include "noteserver/note_store.h"
#include "platform/qt_text.h"

namespace tavolin {
namespace {

enum Column { NameColumn, TextColumn, AudienceColumn, AmountColumn };

/// A note without a text is told by the texts of its lines.
QString Summary(const Note& note) {
    const std::string& text = note.DanishText.empty() ? note.ForeignText : note.DanishText;
    if (!text.empty()) return ToQString(text).simplified();
    QStringList lines;
    for (const AmountLine& line : note.Lines) {
        if (!line.Text.empty()) lines += ToQString(line.Text);
    }
    return lines.join(", ").simplified();
}

QString AudienceText(const Note& note) {
    QStringList names;
    for (std::size_t i = 0; i < Note::kAudienceCount; ++i) {
        if (note.Audiences[i]) names += kAudienceNames[i];
    }
    return names.isEmpty() ? "Ingen" : names.size() == Note::kAudienceCount ? "Alle" : names.join(", ");
}

class NoteListDialog : public QDialog {
public:
    NoteListDialog(QWidget* parent, NoteStore& store, int year, NoteListMode mode);

private:
    void AddEditButtons(QBoxLayout& row);
    void Fill();
    std::string CurrentName() const { return FromQString(fList->currentItem()->text(NameColumn)); }
    void EditCurrent();
    void DeleteCurrent();

    NoteStore& fStore;
    int fYear;
    QTreeWidget* fList = new QTreeWidget;
    std::vector<QPushButton*> fEditButtons;
};

NoteListDialog::NoteListDialog(QWidget* parent, NoteStore& store, int year, NoteListMode mode)
    : QDialog(parent), fStore(store), fYear(year) {
    setObjectName("NoteListDialog");
    setWindowTitle(mode == NoteListMode::Editable ? "Rediger noter" : "Noteoversigt");

    fList->setObjectName("Notes");
    fList->setHeaderLabels({"Variabel", "Tekst", "Udskrives til", QString("Beløb i %1").arg(year)});
    fList->headerItem()->setTextAlignment(AmountColumn, Qt::AlignRight | Qt::AlignVCenter);
    fList->setRootIsDecorated(false);
    fList->setAllColumnsShowFocus(true);
    fList->setUniformRowHeights(true);
    fList->header()->setStretchLastSection(false);
    fList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    fList->header()->setSectionResizeMode(TextColumn, QHeaderView::Stretch);

    auto* buttons = new QHBoxLayout;
    if (mode == NoteListMode::Editable) AddEditButtons(*buttons);
    buttons->addStretch();
    AddButton(*this, *buttons, "Close", "&Luk", [this] { accept(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fList);
    layout->addLayout(buttons);
    resize(fontMetrics().height() * QSize(50, 26));
    Fill();
}

/// The first button is the dialog's default, so Enter in the list edits.
void NoteListDialog::AddEditButtons(QBoxLayout& row) {
    fEditButtons = {AddButton(*this, row, "Edit", "&Rediger...", [this] { EditCurrent(); }),
                    AddButton(*this, row, "Delete", "&Slet", [this] { DeleteCurrent(); })};
    ConnectGuarded(fList, &QTreeWidget::itemDoubleClicked, this, "Edit", [this] { EditCurrent(); });
}

void NoteListDialog::Fill() {
    const int row = std::max(0, fList->currentIndex().row());
    fList->clear();
    for (const Note* note : fStore.Notes()) {
        const QString amount = note->Lines.empty() ? "" : ToQString(FormatAmount(YearTotal(note->Lines, fYear)));
        auto* item =
            new QTreeWidgetItem(fList, {ToQString(note->VarName), Summary(*note), AudienceText(*note), amount});
        item->setTextAlignment(AmountColumn, Qt::AlignRight | Qt::AlignVCenter);
    }
    fList->setCurrentItem(fList->topLevelItem(std::min(row, fList->topLevelItemCount() - 1)));
    fList->setFocus();
    for (QPushButton* button : fEditButtons) button->setEnabled(fList->currentItem() != nullptr);
}

void NoteListDialog::EditCurrent() {
    ShowNoteDialog(fStore, CurrentName(), fYear);
    Fill();
}

void NoteListDialog::DeleteCurrent() {
    if (DeleteNote(fStore, CurrentName())) Fill();
}

}  // namespace

bool ShowNoteList(NoteStore& store, int year, NoteListMode mode) {
    return RunModal<NoteListDialog>(store, year, mode);
}

}  // namespace tavolin
