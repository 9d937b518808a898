#pragma once

namespace tavolin {

class TTavoDoc;
class TTavoForm;

/// The commands of a document's menu that the application carries out. Each shows its own dialogs, over
/// `DialogParent`. The field being typed in has been committed before any that reads or writes values.
class Commands {
public:
    virtual ~Commands() = default;

    /// "Udskriftsliste..."
    virtual void PrintSelectedForms(TTavoDoc& document) = 0;
    /// Asks for the number of copies and prints an open form.
    virtual void PrintScreenForm(TTavoForm& form) = 0;
    /// "Udskriv alle noter"; asked only while the note server runs.
    virtual void PrintAllNotes(TTavoDoc& document) = 0;
    /// "Udskriftsindstillinger..."
    virtual void EditPrintOptions(TTavoDoc& document) = 0;
    /// "Printer opsætning..."
    virtual void SetUpPrinter() = 0;

    virtual void ExportFormToExcel(TTavoForm& form) = 0;
    /// These two first let the user pick the workbook, the sheet and the columns.
    virtual void ExportBaseDataToExcel(TTavoDoc& document) = 0;
    virtual void ImportBaseDataFromExcel(TTavoDoc& document) = 0;

    virtual void ShowAboutBox(TTavoDoc& document) = 0;
    virtual void SelectStartFolder() = 0;
    virtual void SetupRecentFiles() = 0;
};

}  // namespace tavolin
