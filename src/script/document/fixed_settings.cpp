#include "script/document/fixed_settings.h"

#include "core/number_text.h"
#include "script/document/document.h"
#include "script/document/script_loader.h"
#include "script/formula/colour_names.h"

namespace tavolin {
namespace {

constexpr std::size_t kVersionLength = 2;

/// Gives a setting the value of its variable. One that the script does not define keeps its default.
class SettingReader {
public:
    explicit SettingReader(EFormulaBase& variables) : fVariables(variables) {}

    template <typename Setting, typename Convert>
    void Read(std::string_view name, Setting& setting, Convert convert) const {
        if (const ReadResult<std::string> text = fVariables.GetValue(SymbolCode(name))) setting = convert(text.Value);
    }

    void Read(std::string_view name, std::string& setting) const {
        Read(name, setting, [](const std::string& text) { return text; });
    }

    void ReadBox(std::string_view name, Symbol& box) const {
        Read(name, box, [this](std::string_view text) { return fVariables.RememberName(text); });
    }

    void ReadColours(const std::string& owner, ColourPair& colours) const {
        Read(owner + ".Color.Fg", colours.Foreground, ColourNameToFgCode);
        Read(owner + ".Color.Bg", colours.Background, ColourNameToBgCode);
    }

private:
    EFormulaBase& fVariables;
};

void CheckVersions(FixedSettings& settings, const EScript& script) {
    if (settings.SaveVersion.size() != kVersionLength) {
        script.FormatError(Error::Script, "Ulovligt 'Save.Version' format", kDocumentBuild);
    }
    std::string& versions = settings.LoadVersion;
    if (versions.size() % (kVersionLength + 1) != kVersionLength) {
        script.FormatError(Error::Script, "Ulovligt 'Load.Version' format", kDocumentBuild);
    }
    for (std::size_t i = kVersionLength; i < versions.size(); i += kVersionLength + 1) versions[i] = '+';
}

}  // namespace

FixedSettings ReadFixedSettings(EDocument& document) {
    FixedSettings settings;
    const SettingReader reader(document.FormulaBase());
    const auto readButton = [&](std::string_view name, ButtonSignal signal) {
        reader.Read(name, settings.ButtonTexts[static_cast<std::size_t>(signal)]);
    };
    readButton("Button.Ok", ButtonSignal::Ok);
    readButton("Button.Yes", ButtonSignal::Yes);
    readButton("Button.No", ButtonSignal::No);
    readButton("Button.Esc", ButtonSignal::Cancel);
    readButton("Button.Cancel", ButtonSignal::Cancel);
    reader.ReadBox("Format.Box", settings.FormatBox);
    reader.ReadBox("Date.Box", settings.DateBox);
    reader.ReadBox("Limit.Box", settings.LimitBox);
    reader.ReadColours("Form", settings.FormColours);
    reader.ReadColours("SubForm", settings.SubFormColours);
    reader.ReadColours("Box", settings.BoxColours);
    reader.ReadColours("Menu", settings.MenuColours);
    reader.Read("Format.Dec", settings.FormatDec, LeadingInteger);
    reader.Read("Client.Name.Var", settings.ClientNameVar);
    reader.Read("Script.Year", settings.ScriptYear);
    reader.Read("Script.Version", settings.ScriptVersion);
    reader.Read("Save.Version", settings.SaveVersion);
    reader.Read("Load.Version", settings.LoadVersion);
    CheckVersions(settings, document.Script());
    return settings;
}

}  // namespace tavolin
