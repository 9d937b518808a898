#pragma once

#include <pugixml.hpp>

namespace tavolin {

/// A handle to the page set-up of a section of a `WordDocument`.
class DocxSection {
public:
    explicit DocxSection(pugi::xml_node node) : fNode(node) {}

    /// The page's width less its left and right margins, in points.
    double UsableWidth() const;
    bool IsLandscape() const;
    void SetLandscape();
    /// Gives the section's first page this number.
    void SetStartPage(int number);

    /// Whether the section's first page shows the first-page header and footer in place of the primary ones.
    void SetDifferentFirstPage(bool different);
    /// Drops the section's own primary header and footer, so that it shows those of the section before it.
    void InheritPrimaryHeaderAndFooter();

    pugi::xml_node Node() const { return fNode; }

private:
    int PageWidth() const;
    int PageHeight() const;

    pugi::xml_node fNode;
};

}  // namespace tavolin
