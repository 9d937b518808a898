#include "office/word/docx/section.h"

#include "office/ooxml/xml.h"
#include "office/word/docx/markup.h"

namespace tavolin {

namespace {

/// What Word takes for a section that does not say, in twips.
constexpr int kDefaultWidth = 12240;
constexpr int kDefaultHeight = 15840;
constexpr int kDefaultMargin = 1440;

}  // namespace

double DocxSection::UsableWidth() const {
    const auto margin = [this](const char* side) {
        return ToPoints(fNode.child("w:pgMar").attribute(side).as_int(kDefaultMargin));
    };
    return ToPoints(PageWidth()) - margin("w:left") - margin("w:right");
}

bool DocxSection::IsLandscape() const {
    return PageWidth() > PageHeight();
}

void DocxSection::SetLandscape() {
    if (IsLandscape()) return;
    const int width = PageWidth();
    const int height = PageHeight();
    const pugi::xml_node size = Property(fNode, "pgSz");
    EnsureAttribute(size, "w:w") = height;
    EnsureAttribute(size, "w:h") = width;
    EnsureAttribute(size, "w:orient") = "landscape";
}

void DocxSection::SetStartPage(int number) {
    EnsureAttribute(Property(fNode, "pgNumType"), "w:start") = number;
}

void DocxSection::SetDifferentFirstPage(bool different) {
    fNode.remove_child("w:titlePg");
    if (different) Property(fNode, "titlePg");
}

void DocxSection::InheritPrimaryHeaderAndFooter() {
    for (const char* reference : {"w:headerReference", "w:footerReference"})
        fNode.remove_child(fNode.find_child_by_attribute(reference, "w:type", "default"));
}

int DocxSection::PageWidth() const {
    return fNode.child("w:pgSz").attribute("w:w").as_int(kDefaultWidth);
}

int DocxSection::PageHeight() const {
    return fNode.child("w:pgSz").attribute("w:h").as_int(kDefaultHeight);
}

}  // namespace tavolin
