#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/desktop.h"
#include "core/error.h"
#include "core/files/file_replacement.h"
#include "office/ooxml/package_error.h"
#include "print/dialogs/progress_dialog.h"

namespace tavolin {

/// Where a Word printout stands, as its progress window and its error messages tell it.
class PrintoutStatus {
public:
    /// Without a window nothing is shown and nothing is cancelled.
    explicit PrintoutStatus(TProgressForm* window = nullptr) : fWindow(window) {}

    /// The template's file, or the title of the table that is being worked on.
    std::string TemplateName;
    /// From 0.
    std::optional<std::size_t> CurTable;
    std::optional<std::size_t> CurRow;
    std::optional<std::size_t> CurColumn;
    void LeaveTemplate();

    void SetProgressText(ProgressLine line, std::string_view text) const;
    /// Names the current table.
    void ShowTableProgress(std::string_view title) const;
    void ShowStepProgress(std::size_t number, std::string_view step, std::string_view unit) const;
    /// Lets the window be painted and "Annuller" be pressed while there is nothing new to tell.
    void ProcessEvents() const;
    bool IsAborted() const { return fWindow && fWindow->IsAborted(); }

    /// Ends the printout with a message of the text, the place and, on a line of its own, the reason if there is one.
    [[noreturn]] void RaiseError(Error index, std::string_view text, std::string_view reason = {}) const;
    [[noreturn]] void RaiseTemplateError(std::string_view text) const { RaiseError(Error::CorruptTemplate, text); }

    /// Runs a step. A file that it cannot write ends the printout as one that cannot be written; any other failure
    /// ends it with `Error::WordCall` and the step's name, and a damaged template also with what is wrong with it.
    template <typename Step>
    auto RunStep(std::string_view name, Step step) const {
        try {
            return step();
        } catch (const ETavoExcpt&) {
            throw;
        } catch (const std::filesystem::filesystem_error& failure) {
            RaiseNotPrinted(failure.path1(), failure.code().value());
        } catch (const PackageError& damaged) {
            RaiseError(Error::WordCall, name, damaged.what());
        } catch (const std::runtime_error&) {
            RaiseError(Error::WordCall, name);
        } catch (const std::logic_error&) {
            RaiseError(Error::WordCall, name);
        }
    }

private:
    TProgressForm* fWindow;
};

/// LibreOffice does the work that Word once did, so a conversion that it cannot do names LibreOffice and not Word:
/// "LibreOffice blev ikke fundet", or that it could not convert `what`.
[[noreturn]] void RaiseNotConverted(Desktop::Conversion result, std::string_view what);

/// The extra text of a Word printout's errors.
inline constexpr std::string_view kWordPrintoutTrace = "Udskrift via MS Word";

}  // namespace tavolin
