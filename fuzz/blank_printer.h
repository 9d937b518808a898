#pragma once

#include "core/drawing/printer.h"
#include "support/recording_canvas.h"

namespace tavolin {

/// A printer with A4 paper that delivers nothing.
class BlankPrinter final : public Printer {
public:
    std::optional<int> PrintPrompt() override { return 1; }
    bool ChooseDestinationQuietly() override { return true; }
    std::string Name() const override { return {}; }
    Error FindPrinter(std::string_view) override { return Error::None; }
    void SetTitle(std::string_view) override {}
    void SetCopies(int) override {}
    void SetCollate(bool) override {}

    Orientation GetOrientation() const override { return fOrientation; }
    void SetOrientation(Orientation orientation) override { fOrientation = orientation; }
    PageGeometry Geometry() const override {
        const Size paper = fOrientation == Orientation::Portrait ? Size{kShort, kLong} : Size{kLong, kShort};
        return {fCanvas.PixelsPerInch(), paper, paper};
    }

    bool Printing() const override { return true; }
    void BeginDoc() override {}
    void NewPage() override { fCanvas.Texts.clear(); }
    Error EndDoc() override { return Error::None; }
    void Abort() override {}

    Canvas& GetCanvas() override { return fCanvas; }
    void PlayMetafile(std::string_view, const TPrintFieldValues&) override {}
    Error PrintPdf(const std::filesystem::path&) override { return Error::None; }

private:
    static constexpr int kShort = 1191;
    static constexpr int kLong = 1684;

    Orientation fOrientation = Orientation::Portrait;
    RecordingCanvas fCanvas;
};

}  // namespace tavolin
