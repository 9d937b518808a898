#include "document/document_options.h"

#include "core/settings.h"

namespace tavolin {
namespace {

constexpr std::string_view kCascadeForms = "CascadeForms";

}  // namespace

void DocumentOptions::Load(CheckedReading& settings) {
    CascadeForms = settings
                       .Bool({Settings::kOptionsKey, kCascadeForms, "Indstillinger: Autoarranger vinduer"},
                             DocumentOptions().CascadeForms)
                       .value_or(CascadeForms);
    Print.LoadFromRegistry(settings);
}

void DocumentOptions::Save(Settings& settings) const {
    settings.WriteBool(Settings::kOptionsKey, kCascadeForms, CascadeForms);
    Print.SaveToRegistry(settings);
}

}  // namespace tavolin
