#pragma once

#include <memory>

#include <QStringList>

#include "core/drawing/printer.h"
#include "platform/printing/print_document.h"

class QPrinter;

namespace tavolin {

/// Prints to the system's CUPS queues or to a PDF file. The queues are first looked for when one is needed.
class QtPrinter : public Printer {
public:
    QtPrinter();
    ~QtPrinter() override;

    /// Sends the further documents to a file, as choosing it in the prompt does.
    void SetOutputFile(const std::filesystem::path& file);

    /// Lets the user choose the paper and its orientation.
    void SetUp();

    std::optional<int> PrintPrompt() override;
    bool ChooseDestinationQuietly() override;
    std::string Name() const override;
    Error FindPrinter(std::string_view name) override;

    void SetTitle(std::string_view title) override;
    void SetCopies(int copies) override { fCopies = std::max(copies, 1); }
    void SetCollate(bool collate) override;
    Orientation GetOrientation() const override;
    void SetOrientation(Orientation orientation) override;
    PageGeometry Geometry() const override { return GeometryOf(fLayout); }

    bool Printing() const override { return !fDocument.IsEmpty(); }
    void BeginDoc() override;
    void NewPage() override;
    Error EndDoc() override;
    void Abort() override { fDocument.Clear(); }

    Canvas& GetCanvas() override { return fDocument; }
    void PlayMetafile(std::string_view bytes, const TPrintFieldValues& values) override;
    Error PrintPdf(const std::filesystem::path& pdf) override;

private:
    QPrinter& Choices();
    void TakeChoices();
    /// Those that are made here: a queue makes its own.
    int OwnCopies() const { return fOutputFile.empty() ? 1 : fCopies; }
    Error Deliver(std::string_view pdf);
    void WriteFile(std::string_view pdf);
    bool SendToQueue(std::string_view pdf) const;

    std::unique_ptr<QPrinter> fChoices;  ///< What the print dialog remembers.
    QPageLayout fLayout;
    QString fQueue;
    QStringList fQueueOptions;
    std::filesystem::path fOutputFile;
    int fLastFileNumber = 0;
    QString fTitle = "Tavolin";
    int fCopies = 1;
    bool fCollate = true;
    PrintDocument fDocument;
};

}  // namespace tavolin
