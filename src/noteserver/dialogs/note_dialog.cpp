#include "noteserver/dialogs/note_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "noteserver/dialogs/amount_grid.h"
#include "noteserver/dialogs/modal.h"
#include "noteserver/note_store.h"
#include "platform/qt_text.h"

namespace tavolin {
namespace {

/// A note's text. One that is not edited stays as it was, although the editor cannot hold every control character.
class NoteTextEdit : public QPlainTextEdit {
public:
    NoteTextEdit(const char* name, const std::string& text)
        : QPlainTextEdit(ToQString(text)), fStored(text), fShown(Typed()) {
        setObjectName(name);
        setTabChangesFocus(true);
        moveCursor(QTextCursor::End);
    }

    std::string Text() const { return Typed() == fShown ? fStored : FromQString(Typed()); }

    /// Why the text cannot be saved; empty when it can.
    QString Fault() const {
        QString fault = EncodingFault(Typed());
        if (fault.isEmpty()) fault = ToQString(CodeCharacterFault(Text(), "["));
        return fault;
    }

    /// Takes the focus when the text is wrong, and tells why.
    QString GoToFault() {
        QString fault = Fault();
        if (!fault.isEmpty()) setFocus();
        return fault;
    }

private:
    /// Unlike `toPlainText`, this keeps no-break spaces.
    QString Typed() const {
        return document()->toRawText().replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
    }

    std::string fStored;
    QString fShown;
};

class NoteDialog : public QDialog {
public:
    NoteDialog(QWidget* parent, NoteStore& store, const Note& note, int year);

private:
    QLayout* TextsRow(const Note& note);
    QLayout* AudienceRow(const Note& note);
    QLayout* SumRow();
    QLayout* ButtonRow();
    void ShowSum();
    /// Keeps the message in step with what is typed, so that it goes once the fault is mended.
    void ShowFault();
    void Save();

    NoteStore& fStore;
    std::string fName;
    int fYear;
    NoteTextEdit* fDanish = nullptr;
    NoteTextEdit* fForeign = nullptr;
    std::array<QCheckBox*, Note::kAudienceCount> fAudiences{};
    AmountGrid* fGrid = nullptr;
    QLabel* fSum = nullptr;
    QLabel* fFault = nullptr;
};

QLayout* Captioned(const char* caption, QWidget* widget) {
    auto* label = new QLabel(caption);
    label->setBuddy(widget);
    auto* column = new QVBoxLayout;
    column->addWidget(label);
    column->addWidget(widget);
    return column;
}

NoteDialog::NoteDialog(QWidget* parent, NoteStore& store, const Note& note, int year)
    : QDialog(parent), fStore(store), fName(note.VarName), fYear(year) {
    setObjectName("NoteDialog");
    setWindowTitle("Note til " + ToQString(fName));
    fGrid = new AmountGrid(note.Lines, [this] {
        ShowSum();
        ShowFault();
    });
    fGrid->setObjectName("Lines");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(TextsRow(note), 2);
    layout->addLayout(AudienceRow(note));
    layout->addLayout(Captioned("&Beløbslinjer:", fGrid), 3);
    layout->addLayout(SumRow());
    layout->addLayout(ButtonRow());

    ShowSum();
    ShowFault();
    for (NoteTextEdit* text : {fDanish, fForeign}) {
        ConnectGuarded(text, &QPlainTextEdit::textChanged, this, "NoteDialog::ShowFault", [this] { ShowFault(); });
    }
    resize(fontMetrics().height() * QSize(46, 32));
    // On a field with lines the user has come to change its amount.
    (note.Lines.empty() ? static_cast<QWidget*>(fDanish) : fGrid)->setFocus();
}

QLayout* NoteDialog::TextsRow(const Note& note) {
    fDanish = new NoteTextEdit("DanishText", note.DanishText);
    fForeign = new NoteTextEdit("ForeignText", note.ForeignText);
    fForeign->setPlaceholderText("Uden tekst her udskrives den danske.");
    auto* row = new QHBoxLayout;
    row->addLayout(Captioned("&Dansk tekst:", fDanish));
    row->addLayout(Captioned("&Fremmedsproget tekst:", fForeign));
    return row;
}

QLayout* NoteDialog::AudienceRow(const Note& note) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Udskrives til:"));
    for (std::size_t i = 0; i < Note::kAudienceCount; ++i) {
        fAudiences[i] = new QCheckBox(QString('&') + kAudienceNames[i]);
        fAudiences[i]->setObjectName(QString("Audience%1").arg(i));
        fAudiences[i]->setChecked(note.Audiences[i]);
        row->addWidget(fAudiences[i]);
    }
    row->addStretch();
    return row;
}

QLayout* NoteDialog::SumRow() {
    fSum = new QLabel;
    fSum->setObjectName("Sum");
    auto* row = new QHBoxLayout;
    AddButton(*this, *row, "RemoveLine", "Fjern &linje", [this] { fGrid->RemoveCurrentLine(); });
    row->addStretch();
    row->addWidget(fSum);
    return row;
}

QLayout* NoteDialog::ButtonRow() {
    fFault = new QLabel;
    fFault->setObjectName("Fault");
    fFault->setTextFormat(Qt::PlainText);
    fFault->setWordWrap(true);
    QPalette colors = fFault->palette();
    colors.setColor(QPalette::WindowText, Qt::red);
    fFault->setPalette(colors);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, fontMetrics().height() / 2, 0, 0);
    row->addWidget(fFault, 1);
    AddButton(*this, *row, "Ok", "&OK", [this] { Save(); })->setDefault(true);
    AddButton(*this, *row, "Cancel", "Annuller", [this] { reject(); });
    AddButton(*this, *row, "Delete", "Sl&et", [this] {
        if (DeleteNote(fStore, fName)) accept();
    })->setEnabled(fStore.Find(fName) != nullptr);
    return row;
}

void NoteDialog::ShowSum() {
    const std::vector<AmountLine> lines = fGrid->Lines();
    Amount sum = 0;
    for (const AmountLine& line : lines) sum += line.Value;
    fSum->setText(QString("Sum: %1     Heraf i %2: %3")
                      .arg(ToQString(FormatAmount(sum)), QString::number(fYear),
                           ToQString(FormatAmount(YearTotal(lines, fYear)))));
}

void NoteDialog::ShowFault() {
    QString fault = fDanish->Fault();
    if (fault.isEmpty()) fault = fForeign->Fault();
    if (const std::optional<AmountGrid::CellFault> cell = fGrid->FirstFault(); fault.isEmpty() && cell) {
        fault = cell->Message;
    }
    fFault->setText(fault);
}

void NoteDialog::Save() {
    QString fault = fDanish->GoToFault();
    if (fault.isEmpty()) fault = fForeign->GoToFault();
    if (fault.isEmpty()) fault = fGrid->GoToFault();
    fFault->setText(fault);
    if (!fault.isEmpty()) return Beep();

    Note note{fName, fDanish->Text(), fForeign->Text(), {}, fGrid->Lines()};
    for (std::size_t i = 0; i < Note::kAudienceCount; ++i) note.Audiences[i] = fAudiences[i]->isChecked();
    fStore.Put(std::move(note));
    accept();
}

}  // namespace

note_api::DialogResult ShowNoteDialog(NoteStore& store, std::string_view name, int year) {
    using note_api::DialogResult;
    const Note before = store.FindOrNew(name);
    if (name.empty() || !RunModal<NoteDialog>(store, before, year)) return DialogResult::NotAvailable;

    const Note after = store.FindOrNew(before.VarName);
    if (after == before) return DialogResult::Unchanged;
    if (after.IsEmpty()) return DialogResult::Deleted;
    return after.Lines.empty() ? DialogResult::SavedWithoutLines : DialogResult::SavedWithLines;
}

bool DeleteNote(NoteStore& store, const std::string& name) {
    const Answer answer = ShowMessageBox({.Text = "Skal noten til " + name + " slettes?",
                                          .Icon = MessageIcon::Warning,
                                          .Buttons = MessageButtons::OkCancel});
    if (answer == Answer::Ok) store.Put({.VarName = name});
    return answer == Answer::Ok;
}

}  // namespace tavolin
