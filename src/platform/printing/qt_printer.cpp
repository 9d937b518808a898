#include "platform/printing/qt_printer.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <fmt/core.h>

#include "core/files/file_replacement.h"
#include "core/files/paths.h"
#include "core/files/private_folder.h"
#include "platform/file_dialogs.h"
#include "platform/qt_messages.h"
#include "platform/qt_text.h"
#include "platform/run_program.h"

namespace tavolin {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::seconds kSpoolTime(60);

QStringList QueueOptionsOf(const QPrinter& choices) {
    QStringList options = {"media=" + choices.pageLayout().pageSize().key()};
    switch (choices.duplex()) {
        case QPrinter::DuplexNone: options << "sides=one-sided"; break;
        case QPrinter::DuplexShortSide: options << "sides=two-sided-short-edge"; break;
        default: options << "sides=two-sided-long-edge"; break;
    }
    if (choices.colorMode() == QPrinter::GrayScale) options << "print-color-mode=monochrome";
    return options;
}

fs::path NumberedName(const fs::path& file, int number) {
    return file.parent_path() / fmt::format("{}-{}{}", file.stem().native(), number, file.extension().native());
}

void Write(const fs::path& file, std::string_view pdf) {
    if (const std::error_code error = ReplaceFile(file, pdf)) RaiseNotPrinted(file, error.value());
}

}  // namespace

QtPrinter::QtPrinter() : fLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()) {}

QtPrinter::~QtPrinter() = default;

QPrinter& QtPrinter::Choices() {
    if (!fChoices) {
        fChoices = std::make_unique<QPrinter>();
        fChoices->setPageSize(fLayout.pageSize());
        fChoices->setDocName("Udskrift");
        fChoices->setCollateCopies(fCollate);
    }
    return *fChoices;
}

void QtPrinter::SetOutputFile(const fs::path& file) {
    fOutputFile = file;
    fLastFileNumber = 0;
    fQueue.clear();
    fLayout = QPageLayout(fLayout.pageSize(), fLayout.orientation(), QMarginsF());
}

void QtPrinter::TakeChoices() {
    const QPageLayout chosen = fChoices->pageLayout();
    fLayout = QPageLayout(chosen.pageSize(), chosen.orientation(), chosen.minimumMargins(), chosen.units());
    fCollate = fChoices->collateCopies();
    if (fChoices->outputFormat() == QPrinter::PdfFormat) {
        return SetOutputFile(PathFromQString(fChoices->outputFileName()));
    }
    fOutputFile.clear();
    fQueue = fChoices->printerName();
    fQueueOptions = QueueOptionsOf(*fChoices);
}

void QtPrinter::SetUp() {
    QPageSetupDialog dialog(&Choices(), DialogParent());
    // Margins belong to the print options, and a sheet always holds one page.
    for (const char* name : {"topMargin", "pagesPerSheetCombo"}) {
        const QWidget* const control = dialog.findChild<QWidget*>(name);
        if (control && control->parentWidget()->inherits("QGroupBox")) control->parentWidget()->hide();
    }
    if (dialog.exec() == QDialog::Accepted) TakeChoices();
}

std::optional<int> QtPrinter::PrintPrompt() {
    Choices().setCopyCount(1);
    QPrintDialog dialog(&Choices(), DialogParent());
    dialog.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintCollateCopies | QPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    TakeChoices();
    return Choices().copyCount();
}

bool QtPrinter::ChooseDestinationQuietly() {
    if (Choices().outputFormat() == QPrinter::NativeFormat) {
        TakeChoices();
        return true;
    }
    // A file chosen for an earlier command is not written over unasked.
    const std::optional<fs::path> file = AskFileToSave(nullptr, {.Title = "Udskriv til fil",
                                                                 .Filter = "PDF-filer|*.pdf",
                                                                 .DefaultExtension = "pdf",
                                                                 .Folder = fOutputFile.parent_path()});
    if (file) SetOutputFile(*file);
    return file.has_value();
}

std::string QtPrinter::Name() const {
    return FromQString(fQueue);
}

Error QtPrinter::FindPrinter(std::string_view name) {
    if (name.empty()) return Error::None;
    for (const QString& queue : QPrinterInfo::availablePrinterNames()) {
        if (FromQString(queue) != name) continue;
        if (queue != fQueue) {
            Choices().setOutputFileName({});
            Choices().setPrinterName(queue);
            TakeChoices();
        }
        return Error::None;
    }
    return Error::PrinterNotInstalled;
}

void QtPrinter::SetTitle(std::string_view title) {
    fTitle = ToQString(title);
}

void QtPrinter::SetCollate(bool collate) {
    fCollate = collate;
    if (fChoices) fChoices->setCollateCopies(collate);
}

Orientation QtPrinter::GetOrientation() const {
    return fLayout.orientation() == QPageLayout::Landscape ? Orientation::Landscape : Orientation::Portrait;
}

void QtPrinter::SetOrientation(Orientation orientation) {
    fLayout.setOrientation(orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    fDocument.TurnBlankSheet(fLayout);
}

void QtPrinter::BeginDoc() {
    if (Printing()) throw ETavoExcpt(Error::Printing, {}, "Printer::BeginDoc");
    fDocument.AddSheet(fLayout);
}

void QtPrinter::NewPage() {
    if (Printing()) fDocument.AddSheet(fLayout);
}

void QtPrinter::PlayMetafile(std::string_view bytes, const TPrintFieldValues& values) {
    fDocument.AddMetafile(bytes, values);
}

Error QtPrinter::EndDoc() {
    const QScopeGuard close([this] { Abort(); });
    const QByteArray pdf = fDocument.ToPdf(fTitle, OwnCopies(), fCollate);
    return Deliver({pdf.data(), static_cast<std::size_t>(pdf.size())});
}

Error QtPrinter::PrintPdf(const fs::path& pdf) {
    const std::string bytes = ReadWholeFile(pdf).value_or("");
    Error result = Error::None;
    for (int left = OwnCopies(); left > 0 && result == Error::None; --left) result = Deliver(bytes);
    return result;
}

Error QtPrinter::Deliver(std::string_view pdf) {
    if (pdf.empty()) return Error::Printing;
    if (!fOutputFile.empty()) {
        WriteFile(pdf);
        return Error::None;
    }
    return SendToQueue(pdf) ? Error::None : Error::Printing;
}

void QtPrinter::WriteFile(std::string_view pdf) {
    // The user agreed to replace only the file that was chosen.
    fs::path file = fOutputFile;
    if (++fLastFileNumber > 1) {
        while (FileExists(file = NumberedName(fOutputFile, fLastFileNumber))) ++fLastFileNumber;
    }
    Write(file, pdf);
}

bool QtPrinter::SendToQueue(std::string_view pdf) const {
    const QString spooler = QStandardPaths::findExecutable("lp");
    const PrivateFolder folder;
    const fs::path file = folder / "job.pdf";
    if (spooler.isEmpty() || fQueue.isEmpty()) return false;
    Write(file, pdf);

    QStringList arguments = {"-d", fQueue, "-t", fTitle, "-n", QString::number(fCopies)};
    for (const QString& option : fQueueOptions) arguments << "-o" << option;
    arguments << "-o" << (fCollate ? "collate=true" : "collate=false") << "-o" << "print-scaling=none";
    return RunProgram(spooler, arguments << PathToQString(file), kSpoolTime).has_value();
}

}  // namespace tavolin
