#pragma once

#include "platform/printing/qt_printer.h"

namespace tavolin {

/// A printer whose prompt is answered with a file.
class FilePrinter : public QtPrinter {
public:
    std::filesystem::path File;
    /// Nothing cancels the prompt.
    std::optional<int> Copies = 1;
    int Prompts = 0;

    std::optional<int> PrintPrompt() override {
        ++Prompts;
        SetOutputFile(File);
        return Copies;
    }
    bool ChooseDestinationQuietly() override {
        SetOutputFile(File);
        return true;
    }
};

}  // namespace tavolin
