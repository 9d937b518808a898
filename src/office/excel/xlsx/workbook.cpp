#include "office/excel/xlsx/workbook.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include <fmt/format.h>

#include "core/number_text.h"
#include "core/text.h"
#include "office/excel/xlsx/workbook_error.h"
#include "office/ooxml/xml.h"

namespace tavolin {

namespace {

constexpr std::string_view kNotInSheetNames = "/:?[\\]*";

constexpr std::string_view kMainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kWorkbookType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";

/// Besides the schema's own, the two elements that Excel puts among them.
constexpr auto kWorkbookOrder = std::to_array<std::string_view>(
    {"fileVersion", "fileSharing", "workbookPr", "AlternateContent", "revisionPtr", "workbookProtection", "bookViews",
     "sheets", "functionGroups", "externalReferences", "definedNames", "calcPr"});

/// The first children of a sheet in the schema's order, up to its views; the others come after them.
constexpr auto kSheetStart = std::to_array<std::string_view>({"sheetPr", "dimension", "sheetViews"});

Package PackageWithoutSheets() {
    Package package;
    AddRelatedEntry(package, kPackageRoot, "officeDocument", "xl/workbook.xml", kWorkbookType,
                    fmt::format(R"(<workbook xmlns="{}" xmlns:r="{}"><bookViews><workbookView/></bookViews>)"
                                R"(<sheets/></workbook>)",
                                kMainNamespace, kRelationshipsNamespace));
    return package;
}

/// A sheet that stayed selected would form a group with the active one, and the user's typing would go into both.
/// Its views come before its cells, which are never read for this.
void Deselect(Package& package, const std::string& entry) {
    const auto selected = [](pugi::xml_node view) { return view.attribute("tabSelected").as_bool(); };
    if (!Child(package.XmlStart(entry, "sheetData"), "sheetViews").find_child(selected)) return;
    for (pugi::xml_node view : Child(package.EditStart(entry, "sheetData"), "sheetViews"))
        view.remove_attribute("tabSelected");
}

/// Excel marks the sheet that it opens on as selected in its own view as well, and shows its tab as chosen only then.
void Select(Package& package, const std::string& entry) {
    const pugi::xml_node views = Child(package.Xml(entry), "sheetViews");
    const pugi::xml_node view = views.find_child([](pugi::xml_node each) {
        return LocalName(each) == "sheetView" && each.attribute("workbookViewId").as_uint() == 0;
    });
    if (view.attribute("tabSelected").as_bool()) return;
    if (view) {
        package.Edit(entry);
        EnsureAttribute(view, "tabSelected") = 1;
        return;
    }
    pugi::xml_node added = InsertChild(EnsureChild(package.Edit(entry), "sheetViews", kSheetStart), "sheetView",
                                       std::to_array<std::string_view>({"sheetView"}));
    added.append_attribute("tabSelected") = 1;
    added.append_attribute("workbookViewId") = 0;
}

/// A stored formula always has a bracket after a table's name.
bool UsesTable(pugi::xml_node root, const std::string& table) {
    const std::string reference = table + '[';
    bool used = false;
    ForEachElement(root, [&](pugi::xml_node element) {
        const std::string_view name = LocalName(element);
        if (name == "f" || name == "definedName")
            used = used || std::string_view(element.text().get()).find(reference) != std::string_view::npos;
    });
    return used;
}

}  // namespace

Workbook::Workbook() : Workbook(PackageWithoutSheets()) {
    Styles();
}

Workbook::Workbook(std::string bytes) : Workbook(Package(std::move(bytes))) {}

Workbook::Workbook(Package package) : fPackage(std::move(package)), fEntry(MainEntry(fPackage)) {
    const pugi::xml_node root = fPackage.Xml(fEntry);
    const pugi::xml_node sheets = Child(root, "sheets");
    if (!sheets) throw WorkbookError("Filen er ikke en projektmappe");
    if (Child(root, "workbookPr").attribute("date1904").as_bool()) fDates = DateSystem::From1904;

    std::unordered_map<std::string, Relationship> contents;
    for (const Relationship& related : Relationships(fPackage, fEntry)) contents[related.Id] = related;
    for (const pugi::xml_node sheet : sheets) {
        if (LocalName(sheet) == "sheet")
            fSheets.push_back({sheet.attribute("name").value(), sheet, contents[std::string(RelationshipId(sheet))]});
    }
}

std::vector<std::string> Workbook::SheetNames() const {
    std::vector<std::string> names;
    for (const Sheet& sheet : fSheets) {
        if (sheet.HasCells()) names.push_back(sheet.Name);
    }
    return names;
}

bool Workbook::HasSheet(std::string_view name) const {
    return FindSheet(name) != fSheets.end();
}

Worksheet Workbook::OpenSheet(std::string_view name) {
    return {*this, SheetNamed(name).Content.Target};
}

std::string Workbook::AddSheet(std::string_view wantedName) {
    std::string name(wantedName);
    for (std::size_t number = fSheets.size() + 1; !IsFreeName(name); ++number) name = fmt::format("Ark{}", number);
    unsigned id = 1;
    for (const Sheet& sheet : fSheets) id = std::max(id, sheet.Element.attribute("sheetId").as_uint() + 1);

    // Anywhere but last, it would change the positions by which defined names refer to their sheets.
    Relationship content = AddEntry("worksheet", "worksheets/sheet1.xml", "worksheet", "<sheetData/>");
    pugi::xml_node element = AppendChild(Child(fPackage.Edit(fEntry), "sheets"), "sheet");
    element.append_attribute("name") = name.c_str();
    element.append_attribute("sheetId") = id;
    const std::string idName = DeclareRelationshipId(element);
    element.append_attribute(idName.c_str()) = content.Id.c_str();
    fSheets.push_back({name, element, std::move(content)});
    return name;
}

std::string Workbook::ActiveSheet() const {
    const pugi::xml_node view = Child(Child(fPackage.Xml(fEntry), "bookViews"), "workbookView");
    const std::size_t index = view.attribute("activeTab").as_uint();
    if (index < fSheets.size() && fSheets[index].HasCells()) return fSheets[index].Name;
    const auto first = std::ranges::find_if(fSheets, &Sheet::HasCells);
    return first != fSheets.end() ? first->Name : std::string();
}

void Workbook::Activate(std::string_view name) {
    const Sheet& active = SheetNamed(name);
    // Excel cannot activate a sheet that the user hid, and leaves the one that was active.
    if (active.IsHidden()) return;
    const pugi::xml_node views = EnsureChild(fPackage.Edit(fEntry), "bookViews", kWorkbookOrder);
    const pugi::xml_node view = Child(views, "workbookView");
    EnsureAttribute(view ? view : AppendChild(views, "workbookView"), "activeTab") = &active - fSheets.data();
    for (const Sheet& sheet : fSheets) {
        if (&sheet != &active && fPackage.Has(sheet.Content.Target)) Deselect(fPackage, sheet.Content.Target);
    }
    Select(fPackage, active.Content.Target);
}

std::vector<Workbook::Sheet>::const_iterator Workbook::FindSheet(std::string_view name) const {
    return std::ranges::find_if(fSheets, [&](const Sheet& sheet) { return sheet.Name == name && sheet.HasCells(); });
}

const Workbook::Sheet& Workbook::SheetNamed(std::string_view name) const {
    const auto sheet = FindSheet(name);
    if (sheet == fSheets.end()) throw WorkbookError(fmt::format("Regnearket \"{}\" findes ikke", FromUtf8(name)));
    return *sheet;
}

bool Workbook::IsFreeName(std::string_view name) const {
    const std::string text = FromUtf8(name);
    return ValidSheetName(text) == text && std::ranges::none_of(fSheets, [&](const Sheet& sheet) {
               return EqualsIgnoreCase(FromUtf8(sheet.Name), text);
           });
}

Relationship Workbook::AddEntry(std::string_view kind, std::string_view fileName, std::string_view rootName,
                                std::string_view content) {
    // Strict and transitional files differ in their namespace.
    return AddRelatedEntry(
        fPackage, fEntry, kind, std::string(EntryFolder(fEntry)).append(fileName),
        fmt::format("application/vnd.openxmlformats-officedocument.spreadsheetml.{}+xml", kind),
        fmt::format(R"(<{0} xmlns="{1}">{2}</{0}>)", rootName, NamespaceOf(fPackage.Xml(fEntry)), content));
}

pugi::xml_node Workbook::SharedString(std::string_view number) {
    if (fSharedStrings.empty()) {
        const std::optional<std::string> entry = RelatedEntry(fPackage, fEntry, "sharedStrings");
        for (const pugi::xml_node string : entry ? fPackage.Xml(*entry) : pugi::xml_node()) {
            if (LocalName(string) == "si") fSharedStrings.push_back(string);
        }
    }
    const int index = ParseInteger(Trim(number)).value_or(-1);
    return index >= 0 && index < std::ssize(fSharedStrings) ? fSharedStrings[index] : pugi::xml_node();
}

CellStyles& Workbook::Styles() {
    if (!fStyles) {
        const std::optional<std::string> entry = RelatedEntry(fPackage, fEntry, "styles");
        fStyles.emplace(fPackage,
                        entry ? *entry : AddEntry("styles", "styles.xml", "styleSheet", kPlainStyleSheet).Target);
    }
    return *fStyles;
}

void Workbook::MarkForRecalculation() {
    if (std::exchange(fMarkedForRecalculation, true)) return;
    // Excel repairs a workbook whose chain names a cell that no longer holds a formula, and rebuilds a missing one.
    RemoveRelatedEntries(fPackage, fEntry, "calcChain");
    EnsureAttribute(EnsureChild(fPackage.Edit(fEntry), "calcPr", kWorkbookOrder), "fullCalcOnLoad") = 1;
}

void Workbook::RemoveTables(const std::string& sheetEntry) {
    for (const Relationship& related : Relationships(fPackage, sheetEntry)) {
        if (related.Kind() != "table") continue;
        const std::string table = fPackage.Xml(related.Target).attribute("displayName").value();
        const auto uses = [&](const Sheet& sheet) {
            const std::string& entry = sheet.Content.Target;
            return sheet.HasCells() && entry != sheetEntry && UsesTable(fPackage.Xml(entry), table);
        };
        if (UsesTable(fPackage.Xml(fEntry), table) || std::ranges::any_of(fSheets, uses))
            throw WorkbookError("Tabellen " + FromUtf8(table) + " bruges af formler og kan ikke slettes fra arket");
    }
    RemoveRelatedEntries(fPackage, sheetEntry, "table");
}

std::string ValidSheetName(std::string_view title) {
    std::string name(Trim(Trim(title).substr(0, kLongestSheetName)));
    if (name.empty()) return "Ark1";
    std::ranges::replace_if(
        name, [](char each) { return IsControl(each) || kNotInSheetNames.find(each) != std::string_view::npos; }, '_');
    for (char* end : {&name.front(), &name.back()}) {
        if (*end == '\'') *end = '_';
    }
    return name;
}

}  // namespace tavolin
