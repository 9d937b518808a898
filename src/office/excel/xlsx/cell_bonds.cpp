#include "office/excel/xlsx/cell_bonds.h"

#include <fmt/format.h>

#include "core/encoding.h"
#include "office/excel/xlsx/cell_grid.h"
#include "office/excel/xlsx/formula_shift.h"
#include "office/excel/xlsx/workbook_error.h"
#include "office/ooxml/relationships.h"
#include "office/ooxml/xml.h"

namespace tavolin {

namespace {

std::string_view FormulaType(pugi::xml_node formula) {
    return formula.attribute("t").value();
}

}  // namespace

CellBonds::CellBonds(const Package& package, std::string_view sheetEntry, const CellGrid& grid) {
    grid.ForEachCell([this](CellAddress address, pugi::xml_node cell) { AddFormula(address, cell); });
    for (const Relationship& related : Relationships(package, sheetEntry)) {
        if (related.Kind() == "table") AddTable(package.Xml(related.Target));
    }
}

void CellBonds::CheckWritable(CellAddress address) const {
    for (const FixedRange& fixed : fFixed) {
        if (fixed.Range.Contains(address))
            throw WorkbookError(fmt::format("Cellen {} er {} og kan ikke overskrives", address.Format(), fixed.Reason));
    }
}

void CellBonds::Unshare(CellAddress address, pugi::xml_node cell) {
    const pugi::xml_node origin = Child(cell, "f");
    if (FormulaType(origin) != "shared" || !origin.attribute("ref")) return;

    const std::string text = origin.text().get();
    for (const auto& [at, user] : std::exchange(fSharing[origin.attribute("si").as_uint()], {})) {
        pugi::xml_node formula = Child(user, "f");
        if (!formula) continue;
        for (const char* name : {"t", "si", "ref"}) formula.remove_attribute(name);
        formula.text() = ShiftFormula(text, at.Row - address.Row, at.Column - address.Column).c_str();
    }
}

void CellBonds::AddFormula(CellAddress address, pugi::xml_node cell) {
    const pugi::xml_node formula = Child(cell, "f");
    const std::string_view type = FormulaType(formula);
    if (type == "shared") {
        fSharing[formula.attribute("si").as_uint()].emplace_back(address, cell);
    } else if (type == "array" || type == "dataTable") {
        const std::optional<CellRange> range = CellRange::Parse(formula.attribute("ref").value());
        if (range && range->First != range->Last) fFixed.push_back({*range, "en del af en matrixformel"});
    }
}

void CellBonds::AddTable(pugi::xml_node table) {
    const std::optional<CellRange> range = CellRange::Parse(table.attribute("ref").value());
    if (!range) return;
    const auto [first, last] = *range;
    if (table.attribute("headerRowCount").as_int(1) > 0)
        fFixed.push_back({{first, {first.Row, last.Column}}, "overskrift i en tabel"});
    if (table.attribute("totalsRowCount").as_int() > 0)
        fFixed.push_back({{{last.Row, first.Column}, last}, "en del af en tabels totalrække"_dk});
}

}  // namespace tavolin
