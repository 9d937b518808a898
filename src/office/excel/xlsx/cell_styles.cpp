#include "office/excel/xlsx/cell_styles.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>

#include "core/text.h"
#include "office/ooxml/package.h"
#include "office/ooxml/xml.h"

namespace tavolin {

namespace {

constexpr auto kStyleSheetOrder =
    std::to_array<std::string_view>({"numFmts", "fonts", "fills", "borders", "cellStyleXfs", "cellXfs", "cellStyles"});

/// The formats that a workbook need not define, by their ids.
constexpr auto kBuiltInFormats = std::to_array<std::string_view>({"General", "0", "0.00"});
constexpr auto kBuiltInDateFormats =
    std::to_array<std::pair<unsigned, unsigned>>({{14, 17}, {22, 22}, {27, 31}, {50, 58}});
constexpr unsigned kFirstCustomFormat = 164;

bool IsBuiltInDateFormat(unsigned id) {
    return std::ranges::any_of(kBuiltInDateFormats, [&](auto ids) { return ids.first <= id && id <= ids.second; });
}

/// A day or a year outside quotes, brackets and escapes. An "m" alone could be minutes.
bool IsDateFormat(std::string_view code) {
    for (std::size_t at = 0; at < code.size(); ++at) {
        const char character = LowerChar(code[at]);
        if (character == 'd' || character == 'y') return true;
        if (character == '\\' || character == '_' || character == '*') ++at;
        if (character == '"' || character == '[')
            at = std::min(code.find(character == '[' ? ']' : '"', at + 1), code.size());
    }
    return false;
}

unsigned FormatIdOf(pugi::xml_node element) {
    return element.attribute("numFmtId").as_uint();
}

std::string Markup(pugi::xml_node element) {
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

void UpdateCount(pugi::xml_node list) {
    EnsureAttribute(list, "count") = std::count_if(
        list.begin(), list.end(), [](pugi::xml_node child) { return child.type() == pugi::node_element; });
}

/// A list that lacks members is made in its place, or taken as it is when it stands there empty.
pugi::xml_node EmptyList(pugi::xml_node root, std::string_view name) {
    const pugi::xml_node list = EnsureChild(root, name, kStyleSheetOrder);
    return list.find_child([](pugi::xml_node child) { return child.type() == pugi::node_element; }) ? pugi::xml_node()
                                                                                                    : list;
}

/// A list of a new workbook's style sheet.
pugi::xml_node PlainList(std::string_view name) {
    static const pugi::xml_document plain = [] {
        pugi::xml_document document;
        document.load_buffer(kPlainStyleSheet.data(), kPlainStyleSheet.size(), pugi::parse_fragment);
        return document;
    }();
    return plain.child(std::string(name).c_str());
}

/// A copy of an element and all below it, in the namespace prefix of the style sheet that it goes into.
pugi::xml_node AppendCopy(pugi::xml_node parent, pugi::xml_node element) {
    pugi::xml_node copy = AppendChild(parent, element.name());
    for (const pugi::xml_attribute attribute : element.attributes()) copy.append_copy(attribute);
    for (const pugi::xml_node child : element.children()) AppendCopy(copy, child);
    return copy;
}

/// Gives the list the members that a new workbook has in it.
void AppendPlainMembers(pugi::xml_node list, std::string_view name) {
    for (const pugi::xml_node member : PlainList(name).children()) AppendCopy(list, member);
    UpdateCount(list);
}

/// Excel repairs a workbook whose styles point at a font, fill, border or cell style that is not there, so each of
/// those lists that is empty gets what a new workbook has.
void CompleteStyleSheet(pugi::xml_node root) {
    bool cellStyleAdded = false;
    for (const std::string_view name : {"fonts", "fills", "borders", "cellStyleXfs"}) {
        const pugi::xml_node list = EmptyList(root, name);
        if (!list) continue;
        AppendPlainMembers(list, name);
        cellStyleAdded |= name == "cellStyleXfs";
    }
    // The first cell style is "Normal", which Excel names.
    if (!cellStyleAdded) return;
    if (const pugi::xml_node named = EmptyList(root, "cellStyles")) AppendPlainMembers(named, "cellStyles");
}

}  // namespace

CellStyles::CellStyles(Package& package, std::string entry) : fPackage(package), fEntry(std::move(entry)) {
    const pugi::xml_node root = fPackage.Xml(fEntry);
    std::map<unsigned, bool> customDates;
    for (const pugi::xml_node format : Child(root, "numFmts"))
        customDates[FormatIdOf(format)] = IsDateFormat(format.attribute("formatCode").value());

    for (const pugi::xml_node style : Child(root, "cellXfs")) {
        if (style.type() != pugi::node_element) continue;
        const auto custom = customDates.find(FormatIdOf(style));
        fStyles.push_back(
            {style, custom != customDates.end() ? custom->second : IsBuiltInDateFormat(FormatIdOf(style))});
    }
}

bool CellStyles::ShowsDate(unsigned style) const {
    return style < fStyles.size() && fStyles[style].ShowsDate;
}

unsigned CellStyles::WithNumberFormat(unsigned style, std::string_view formatCode) {
    const auto [derived, isNew] = fDerived.try_emplace({style, std::string(formatCode)});
    if (isNew) derived->second = Derive(style, formatCode);
    return derived->second;
}

unsigned CellStyles::NumberFormatId(std::string_view formatCode) {
    if (const auto builtIn = std::ranges::find(kBuiltInFormats, formatCode); builtIn != kBuiltInFormats.end())
        return static_cast<unsigned>(builtIn - kBuiltInFormats.begin());

    const pugi::xml_node root = fPackage.Edit(fEntry);
    const pugi::xml_node formats = EnsureChild(root, "numFmts", kStyleSheetOrder);
    for (const pugi::xml_node format : formats) {
        if (format.attribute("formatCode").value() == formatCode) return FormatIdOf(format);
    }

    // Conditional formats draw their ids from the same series.
    unsigned id = kFirstCustomFormat;
    ForEachElement(root, [&](pugi::xml_node element) { id = std::max(id, FormatIdOf(element) + 1); });
    pugi::xml_node format = AppendChild(formats, "numFmt");
    format.append_attribute("numFmtId") = id;
    format.append_attribute("formatCode") = std::string(formatCode).c_str();
    UpdateCount(formats);
    return id;
}

unsigned CellStyles::Derive(unsigned style, std::string_view formatCode) {
    const pugi::xml_node root = fPackage.Edit(fEntry);
    pugi::xml_node list = EnsureChild(root, "cellXfs", kStyleSheetOrder);
    if (fStyles.empty()) fStyles.push_back({AppendCopy(list, PlainList("cellXfs").first_child())});

    const pugi::xml_node derived = list.append_copy(fStyles[style < fStyles.size() ? style : 0].Element);
    EnsureAttribute(derived, "numFmtId") = NumberFormatId(formatCode);
    EnsureAttribute(derived, "applyNumberFormat") = 1;

    // An earlier export may have added the same style.
    const auto same =
        std::ranges::find(fStyles, Markup(derived), [](const Style& each) { return Markup(each.Element); });
    const auto index = static_cast<unsigned>(same - fStyles.begin());
    if (same == fStyles.end()) {
        fStyles.push_back({derived, IsDateFormat(formatCode)});
        CompleteStyleSheet(root);
    } else {
        list.remove_child(derived);
    }
    UpdateCount(list);
    return index;
}

}  // namespace tavolin
