#include "document/document_options.h"

#include "core/settings.h"

namespace tavolin {
namespace {

constexpr std::string_view kCascadeForms = "CascadeForms";

}  // namespace

void DocumentOptions::Load(const Settings& settings) {
    CascadeForms = settings.ReadBool(Settings::kOptionsKey, kCascadeForms).value_or(CascadeForms);
    Print.LoadFromRegistry(settings);
}

void DocumentOptions::Save(Settings& settings) const {
    settings.WriteBool(Settings::kOptionsKey, kCascadeForms, CascadeForms);
    Print.SaveToRegistry(settings);
}

}  // namespace tavolin
