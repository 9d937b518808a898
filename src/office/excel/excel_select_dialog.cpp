#include "office/excel/excel_select_dialog.h"

#include <algorithm>

#include <QBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "core/encoding.h"
#include "office/excel/excel_application.h"
#include "office/excel/excel_columns_dialog.h"
#include "office/excel/failure_report.h"
#include "office/excel/xlsx/workbook.h"
#include "platform/file_dialogs.h"
#include "platform/guarded_slot.h"
#include "platform/modal_dialog.h"
#include "platform/qt_text.h"

namespace tavolin {

namespace fs = std::filesystem;

namespace {

constexpr QSize kSmallestList{230, 150};

/// Workbooks of the same name are told apart by their folders.
QString ListText(const fs::path& file, const std::vector<fs::path>& files) {
    const QString name = PathToQString(file.filename());
    const bool isAlone = std::ranges::count(files, file.filename(), &fs::path::filename) == 1;
    return isAlone ? name : name + " (" + PathToQString(file.parent_path().filename()) + ')';
}

class TExcelSelectForm : public ModalDialog {
public:
    TExcelSelectForm(TExcelApplication& excel, ExcelSelectMode mode, fs::path startFolder)
        : ModalDialog(nullptr, "ExcelSelectForm", "Vælg en projektmappe og et regneark", TitleBar::CloseBox),
          fExcelApp(excel),
          fStartFolder(std::move(startFolder)) {
        fOKButton = MakeButton("OKButton", "OK", [this] { OKButtonClick(); });
        fOKButton->setDefault(true);
        auto* const buttons = new QHBoxLayout;
        buttons->addWidget(fOKButton);
        buttons->addWidget(MakeCancelButton());
        buttons->addStretch();

        auto* const groups = new QHBoxLayout;
        groups->addWidget(MakeWBBox(mode));
        groups->addWidget(MakeWSBox(mode));
        auto* const layoutGroups = new QVBoxLayout;
        layoutGroups->addWidget(fColumnBox = new ExcelColumnBox(this));
        layoutGroups->addWidget(MakeDateFormatGroup());
        groups->addLayout(layoutGroups);
        Stack({groups, buttons});
        FillWBList();
    }

    BaseDataSheet Choice() const {
        return {fWBName,
                fWSName,
                fColumnBox->NameColumn(),
                fColumnBox->ValueColumn(),
                *fColumnBox->FirstRow(),
                fExcelDates->isChecked()};
    }

private:
    QListWidget* MakeList(const char* name, void (TExcelSelectForm::*click)(int)) {
        auto* const list = new QListWidget(this);
        list->setObjectName(name);
        list->setMinimumSize(kSmallestList);
        list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // The current row also moves when the list merely gets the focus.
        ConnectGuarded(list, &QListWidget::itemSelectionChanged, this, name, [this, list, click] {
            if (const auto chosen = list->selectedItems(); !chosen.isEmpty()) (this->*click)(list->row(chosen[0]));
        });
        return list;
    }

    QGroupBox* MakeListGroup(const char* name, const QString& caption, QListWidget* list,
                             std::initializer_list<QPushButton*> buttons) {
        auto* const group = new QGroupBox(caption, this);
        group->setObjectName(name);
        auto* const column = new QVBoxLayout(group);
        auto* const row = new QHBoxLayout;
        column->addWidget(list);
        column->addLayout(row);
        for (QPushButton* button : buttons) row->addWidget(button);
        return group;
    }

    QGroupBox* MakeWBBox(ExcelSelectMode mode) {
        fWBListbox = MakeList("WBListbox", &TExcelSelectForm::WBListboxClick);
        QPushButton* const add = MakeButton("NewWBButton", "Ny...", [this] { NewWBButtonClick(); });
        add->setEnabled(mode == ExcelSelectMode::Export);
        return MakeListGroup("WBBox", "Projektmappe", fWBListbox,
                             {add, MakeButton("OpenWBButton", "Åbn...", [this] { OpenWBButtonClick(); }),
                              MakeButton("RefreshWBButton", "Opdater", [this] { RefreshWBButtonClick(); })});
    }

    QGroupBox* MakeWSBox(ExcelSelectMode mode) {
        fWSListbox = MakeList("WSListbox", &TExcelSelectForm::WSListboxClick);
        QPushButton* const add = MakeButton("NewWSButton", "Ny...", [this] { NewWSButtonClick(); });
        add->setEnabled(mode == ExcelSelectMode::Export);
        return MakeListGroup("WSBox", "Regneark", fWSListbox,
                             {add, MakeButton("RefreshWSButton", "Opdater", [this] { ReadWorkbook(); })});
    }

    QGroupBox* MakeDateFormatGroup() {
        auto* const group = new QGroupBox("Dato format", this);
        group->setObjectName("DateFormatGroup");
        fExcelDates = new QRadioButton("Excel", group);
        fExcelDates->setObjectName("ExcelDates");
        auto* const textDates = new QRadioButton("Tavolin", group);
        textDates->setChecked(true);
        auto* const column = new QVBoxLayout(group);
        column->addWidget(fExcelDates);
        column->addWidget(textDates);
        return group;
    }

    void FillWBList() {
        fWorkbooks = fExcelApp.Workbooks();
        if (std::ranges::count(fWorkbooks, fWBName) == 0) fWBName = fExcelApp.ActiveWorkbook();
        const QSignalBlocker quiet(fWBListbox);
        fWBListbox->clear();
        for (const fs::path& file : fWorkbooks) {
            auto* const item = new QListWidgetItem(ListText(file, fWorkbooks), fWBListbox);
            item->setToolTip("<nobr>" + PathToQString(file).toHtmlEscaped());
            if (file == fWBName) fWBListbox->setCurrentItem(item);
        }
        ReadWorkbook();
    }

    void ReadWorkbook() {
        fWB.reset();
        if (!fWBName.empty())
            ReportFailures(WorkbookUse::Open, fWBName, [&] { return (fWB = fExcelApp.Read(fWBName)) != nullptr; });
        FillWSList();
    }

    void FillWSList() {
        const QSignalBlocker quiet(fWSListbox);
        fWSListbox->clear();
        fWSName = fWB ? fExcelApp.ActiveSheet(fWBName, *fWB) : std::string();
        for (const std::string& name : fWB ? fWB->SheetNames() : std::vector<std::string>()) {
            auto* const item = new QListWidgetItem(QString::fromStdString(name), fWSListbox);
            if (name == fWSName) fWSListbox->setCurrentItem(item);
        }
        FillColumnBoxes();
    }

    void FillColumnBoxes() {
        fColumnBox->ClearColumnBoxes();
        fOKButton->setEnabled(!fWSName.empty() && ReportFailures(WorkbookUse::Open, fWBName, [this] {
            fColumnBox->FillColumnBoxes(fWB->OpenSheet(fWSName));
            return true;
        }));
    }

    void WBListboxClick(int index) {
        fWBName = fWorkbooks.at(index);
        fExcelApp.Activate(fWBName);
        ReadWorkbook();
    }

    void WSListboxClick(int index) {
        fWSName = fWB->SheetNames().at(index);
        fExcelApp.ActivateSheet(fWBName, fWSName);
        FillColumnBoxes();
    }

    void NewWBButtonClick() {
        if (fExcelApp.Add(fStartFolder)) FillWBList();
    }

    void OpenWBButtonClick() {
        const std::optional<fs::path> file =
            AskFileToOpen(this, {.Filter = "Excel projektmapper (*.xlsx;*.xls)|*.xlsx;*.xls",
                                 .DefaultExtension = "xlsx",
                                 .Folder = fStartFolder});
        if (file && ReportFailures(WorkbookUse::Open, *file, [&] { return fExcelApp.Open(*file) != nullptr; }))
            FillWBList();
    }

    void RefreshWBButtonClick() {
        fWBName.clear();
        FillWBList();
    }

    void NewWSButtonClick() {
        if (!fWB) return;
        fExcelApp.AddSheet(fWBName, *fWB);
        FillWSList();
    }

    void OKButtonClick() {
        if (!fColumnBox->FirstRow()) return ShowMessage("Der skal indtastes et tal >= 1 som første række!"_dk);
        accept();
    }

    TExcelApplication& fExcelApp;
    fs::path fStartFolder;
    /// The items of the workbook list.
    std::vector<fs::path> fWorkbooks;
    fs::path fWBName;
    /// Null while no workbook is chosen, and when the chosen one cannot be read.
    std::unique_ptr<Workbook> fWB;
    std::string fWSName;

    QPushButton* fOKButton = nullptr;
    QListWidget* fWBListbox = nullptr;
    QListWidget* fWSListbox = nullptr;
    ExcelColumnBox* fColumnBox = nullptr;
    QRadioButton* fExcelDates = nullptr;
};

}  // namespace

std::optional<BaseDataSheet> SelectBaseDataSheet(TExcelApplication& excel, ExcelSelectMode mode,
                                                 const fs::path& startFolder) {
    TExcelSelectForm form(excel, mode, startFolder);
    return form.Run() ? std::optional(form.Choice()) : std::nullopt;
}

std::optional<fs::path> AskWorkbookName(const fs::path& suggestion) {
    return AskFileToSave(nullptr, {.Filter = "Excel projektmapper (*.xlsx)|*.xlsx",
                                   .DefaultExtension = "xlsx",
                                   .Folder = suggestion.parent_path(),
                                   .FileName = suggestion.filename()});
}

}  // namespace tavolin
