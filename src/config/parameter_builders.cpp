#include "config/parameter_builders.h"

#include <algorithm>

#include "config/parameter_file.h"
#include "core/number_text.h"

namespace tavolin {
namespace {

using Defaults = std::initializer_list<std::pair<std::string_view, std::string_view>>;

void SetElements(TTavoParamNode& node, Defaults defaults) {
    for (const auto& [name, value] : defaults) node.GetNode(name).SetValue(value);
}

int HighestNumber(const TTavoParamNode& parent) {
    int highest = 0;
    for (const auto& child : parent.Children()) highest = std::max(highest, ParseInteger(child->Name()).value_or(0));
    return highest;
}

TTavoParamNode* FindNumbered(const TTavoParamNode& parent, int number) {
    for (const auto& child : parent.Children()) {
        if (ParseInteger(child->Name()) == number) return child.get();
    }
    return nullptr;
}

}  // namespace

void CreateNew(TTavoParamFile& file) {
    file.Tree().Clear();
    TTavoParamNode& root = file.Tree().RootNode().CreateNode(kParameterRootName);
    SetElements(root.CreateNode("Program"), {{"ScriptFil", "filnavn.sdf"},
                                             {"VartableFil", "filnavn.bin"},
                                             {"KommuneAdresseFil", "filnavn.xml"},
                                             {"Copyright", "Copyright Tavolin Aps"},
                                             {"ProgramVersion", "1.0.0.0"},
                                             {"ScriptVersion", "1.0.0"},
                                             {"VartableVersion", "1.0"}});
    SetElements(root.CreateNode("Kunde"),
                {{"KundeNavn", "(navn)"}, {"KundeNr", "1"}, {"Baggrundsbillede", "filnavn.bmp"}});
    root.CreateNode("Aarstal");
    AddYear(file, 2002);
    root.CreateNode("Metafiler");
    AddMetafile(file, "LOGO");
    root.CreateNode("Adresser");
    AddAddress(file, "Dansk");
    file.Tree().ClearModified();
}

bool AddYear(TTavoParamFile& file, int year) {
    TTavoParamNode* years = file.FindNode({"Aarstal"});
    if (!years) return false;
    if (file.HasYear(year)) return true;
    SetElements(years->CreateNode(std::to_string(year)), {{"KommuneFil", "Filnavn.xml"},
                                                          {"Udskrifter", ""},
                                                          {"Logo", ""},
                                                          {"Notelogo", ""},
                                                          {"NoteLogoTemplate", "Filnavn.dot"},
                                                          {"ReportBase", "Filnavn.dot"},
                                                          {"LetterBase", "Filnavn.dot"}});
    return true;
}

bool AddReport(TTavoParamFile& file, int year, std::string_view name) {
    TTavoParamNode* printouts = file.FindNode({"Aarstal", std::to_string(year), "Udskrifter"});
    if (!printouts) return false;
    SetElements(printouts->GetNode(name), {{"MetafilData", ""}, {"Template", ""}});
    return true;
}

bool AddMetafile(TTavoParamFile& file, std::string_view name) {
    TTavoParamNode* sets = file.FindNode({"Metafiler"});
    if (!sets) return false;
    if (sets->FindNode(name)) return true;
    sets->CreateNode(name);
    return AddMetafilePart(file, name, 1);
}

bool AddMetafilePart(TTavoParamFile& file, std::string_view name, int part) {
    TTavoParamNode* set = name.empty() ? nullptr : file.FindNode({"Metafiler", name});
    if (!set) return false;
    TTavoParamNode* node = FindNumbered(*set, part);
    if (!node) {
        if (part < 1 || part - 1 != HighestNumber(*set)) return false;
        node = &set->CreateNode(std::to_string(part));
    }
    const Defaults defaults{{"Fil", "Filnavn.mf"},    {"Startlinie", "1"},       {"Slutlinie", "66"},
                            {"BlankeLinier", "0"},    {"OffsetX", "0.0"},        {"OffsetY", "0.0"},
                            {"Linieafstand", "4.12"}, {"BogstavBredde", "2.12"}, {"FlereSider", "0"}};
    for (const auto& [attribute, value] : defaults) node->SetAttribute(attribute, value);
    return true;
}

bool AddAddress(TTavoParamFile& file, std::string_view language) {
    TTavoParamNode* sets = file.FindNode({"Adresser"});
    if (!sets) return false;
    if (sets->FindNode(language)) return true;
    SetElements(sets->CreateNode(language), {{"DefaultFremmedSprog", "0"},
                                             {"EksternAdresseFil", "0"},
                                             {"AdresseFilNavn", "Filnavn.xml"},
                                             {"Brand", ""},
                                             {"BasisSkabelon", "Filnavn.dot"},
                                             {"BrevhovedSkabelon", "Filnavn.dot"},
                                             {"Kontorer", ""}});
    return AddOffice(file, language, 1);
}

bool AddOffice(TTavoParamFile& file, std::string_view language, int office) {
    TTavoParamNode* offices = file.FindNode({"Adresser", language, "Kontorer"});
    if (!offices || office < 1 || office - 1 > HighestNumber(*offices)) return false;
    SetElements(offices->GetNode(std::to_string(office)),
                {{"OffName", "Kontorets navn"},
                 {"Off1Addr", R"(KontorAdresse\rGade og nr.\rBy)"},
                 {"Off2Addr", R"(Postadresse\rGade og nr.\r Postnummer og by)"},
                 {"Off3Addr", R"(Telefon\rTelefax\rWebadresse)"}});
    return true;
}

}  // namespace tavolin
