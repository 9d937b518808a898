#include "config/offices/addresses.h"
#include "core/params/param_writer.h"
#include "forms/fonts/color_schemes.h"
#include "forms/fonts/fonts.h"
#include "fuzz_target.h"
#include "small_case.h"
#include "support/example_installation.h"
#include "support/test_files.h"

namespace tavolin {
namespace {

/// An installation whose parameters can be loaded anew.
struct ReconfiguredHost : SmallCaseHost {
    TTavoParamFile Loaded{Installation.Folder()};

    const TTavoParamFile& Parameters() const override { return Loaded; }
};

void CheckWriting(const TParamFile& tree) {
    const std::optional<std::string> text = ParamTreeText(tree.RootNode());
    if (!text) return;
    TParamFile again;
    Check(Accepts([&] { again.LoadText(*text); }) && ParamTreeText(again.RootNode()) == text,
          "a tree that can be written is read back the same");
}

/// The input serves as the parameter file, the list file, an address file and the colour schemes.
class ParameterTreeTarget final : public FuzzTarget {
public:
    std::vector<std::string> Seeds() override {
        const std::string parameters = ReadTestFile(fHost.Installation.Folder() / kParameterFileName);
        std::vector<std::string> seeds = {parameters, parameters + "<Lister><Lande><1>Norge;NO;Ja</1></Lande></Lister>",
                                          "<OffName1>Kontor</OffName1><Off1Addr1>Vej</Off1Addr1><Brand9>Skat</Brand9>"};
        const TestInstallation example{TheExample()};
        for (const char* name : {"Data/Lister2023.xml", "Data/Colorschemes.xml"}) {
            seeds.push_back(ReadTestFile(example.Folder() / name));
        }
        return seeds;
    }

    void Read(std::string_view input) override {
        const std::filesystem::path file = fHost.Installation.WriteFile("Data/Kommuner.xml", input);
        static_cast<void>(TAddresses().LoadFromFile(file));
        TParamFile& tree = fHost.Loaded.Tree();
        tree.Load(file);
        CheckWriting(tree);

        TFonts fonts(false);
        for (const std::string& scheme : SchemeNames(fonts, tree)) LoadFromXML(fonts, tree, scheme);
        if (fHost.Loaded.HasYear(2023)) UseSmallCase(*fHost.FilledDocument());
    }

private:
    ReconfiguredHost fHost;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeParameterTreeTarget() {
    return std::make_unique<ParameterTreeTarget>();
}

}  // namespace tavolin
