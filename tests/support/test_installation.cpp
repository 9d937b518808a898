#include "support/test_installation.h"

#include "config/parameter_builders.h"
#include "core/params/param_writer.h"
#include "core/version_info.h"
#include "mkyear/compile_year.h"
#include "support/example_installation.h"
#include "support/test_files.h"

namespace tavolin {

TestInstallation::TestInstallation(std::string_view yearText, std::initializer_list<int> years) {
    const CompiledYear compiled = CompileYear(yearText);
    WriteFile("Data/Script.sdf", compiled.Script);
    WriteFile("Data/Vartabel.bin", compiled.VariableTable);
    WriteFile("Data/Adresser.xml", "");
    WriteFile("Templates/Basis.dotx", "");
    WriteLists("");

    CreateNew(fParameters);
    TTavoParamNode& program = Element({"Program"});
    program.GetNode("ScriptFil").SetValue("Script.sdf");
    program.GetNode("VartableFil").SetValue("Vartabel.bin");
    program.GetNode("KommuneAdresseFil").SetValue("Adresser.xml");
    program.GetNode("ProgramVersion").SetValue(ReadVersionInfo().FileVersion);
    program.GetNode("ScriptVersion").SetValue("24.1.0");
    program.GetNode("VartableVersion").SetValue("24.1");
    Element({"Kunde"}).DeleteNode("Baggrundsbillede");
    Element({"Metafiler", "LOGO", "1"}).SetAttribute("Fil", "NONE");
    for (const char* key : {"BasisSkabelon", "BrevhovedSkabelon"})
        Element({"Adresser", "Dansk", key}).SetValue("Basis.dotx");

    Element({"Aarstal"}).DeleteNode("2002");
    for (const int year : years) {
        AddYear(fParameters, year);
        TTavoParamNode& node = Element({"Aarstal", std::to_string(year)});
        node.GetNode("KommuneFil").SetValue("Kommuner.xml");
        for (const char* key : {"Logo", "Notelogo"}) node.GetNode(key).SetValue("LOGO");
        for (const char* key : {"NoteLogoTemplate", "ReportBase", "LetterBase"})
            node.GetNode(key).SetValue("Basis.dotx");
    }
    Save();
}

TestInstallation::TestInstallation(TheExample) {
    CopyExampleInstallation(Folder());
    fParameters.Tree().Load(Folder() / kParameterFileName);
}

void TestInstallation::Set(TTavoParamFile::NodePath path, std::string_view value) {
    Element(path).SetValue(value);
    Save();
}

void TestInstallation::SetAttribute(TTavoParamFile::NodePath path, std::string_view name, std::string_view value) {
    Element(path).SetAttribute(name, value);
    Save();
}

void TestInstallation::Remove(TTavoParamFile::NodePath parent, std::string_view name) {
    Element(parent).DeleteNode(name);
    Save();
}

void TestInstallation::AddPrintout(std::string_view name, std::string_view wordTemplate) {
    AddMetafile(fParameters, name);
    Element({"Metafiler", name, "1"}).SetAttribute("Fil", "NONE");
    for (const std::string& year : fParameters.GetInstalledTaxYears()) {
        AddReport(fParameters, std::stoi(year), name);
        Element({"Aarstal", year, "Udskrifter", name, "MetafilData"}).SetValue(name);
        Element({"Aarstal", year, "Udskrifter", name, "Template"}).SetValue(wordTemplate);
    }
    Save();
}

void TestInstallation::WriteLists(std::string_view lists) const {
    WriteFile("Data/Kommuner.xml", "<Lister>\n" + std::string(lists) + "\n</Lister>\n");
}

std::filesystem::path TestInstallation::WriteFile(const std::filesystem::path& name, std::string_view bytes) const {
    return WriteTestFile(Folder() / name, bytes);
}

TTavoParamNode& TestInstallation::Element(TTavoParamFile::NodePath path) {
    TTavoParamNode* node = fParameters.FindNode({});
    for (const std::string_view name : path) node = &node->GetNode(name);
    return *node;
}

void TestInstallation::Save() {
    // Not through TParamFile::Save, whose wait for the disk would slow every test.
    WriteFile(kParameterFileName, ParamTreeText(fParameters.Tree().RootNode()).value());
}

}  // namespace tavolin
