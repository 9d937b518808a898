#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "office/ooxml/entry_name.h"
#include "office/ooxml/package_error.h"

namespace tavolin {

class ZipReader;

/// An .xlsx or .docx file in memory: its entries and their content types. Entries are unpacked when first asked
/// for, and those that were not edited are saved as they were packed. Find entries through relationships.h.
///
/// Names and XML are UTF-8. A damaged or missing entry, a name that leads out of the package, a DTD and an archive
/// that unpacks to too much are thrown as `PackageError`, and so is a damaged entry that a save would carry over. Nodes
/// stay valid until their entry is replaced or removed, also when the package is moved.
class Package {
public:
    /// A package without content.
    Package();
    /// The package that a file of these bytes holds.
    explicit Package(std::string bytes);
    Package(Package&&) noexcept;
    Package& operator=(Package&&) noexcept;
    ~Package();

    bool Has(std::string_view name) const;
    std::string Read(std::string_view name) const;
    /// The entry's root element, to be read only.
    pugi::xml_node Xml(std::string_view name) const;
    /// The entry's root element with only the children before the first `stop` element, to be read only. The rest of
    /// the entry is left unread, unless the whole of it was read already or its start is no XML on its own.
    pugi::xml_node XmlStart(std::string_view name, std::string_view stop) const;
    /// The same element as `Xml` gives, to be changed: from now on the entry is saved from its tree.
    pugi::xml_node Edit(std::string_view name);
    /// The same element as `XmlStart` gives, to be changed: from now on the entry is saved as that start followed by
    /// the rest of it as it was, which is never parsed. The same as `Edit` when `XmlStart` reads the whole entry.
    pugi::xml_node EditStart(std::string_view name, std::string_view stop);

    /// Adds an entry or replaces one. XML needs no declaration when it is afterwards opened with `Edit`.
    void Write(std::string_view name, std::string_view contentType, std::string bytes);
    /// Removes an entry with its content type and its own relationships, but not the relationships to it.
    void Remove(std::string_view name);
    /// `wanted` when no entry has that name, else the same with the first free number before its extension.
    std::string UnusedName(std::string_view wanted) const;

    /// Empty when the package declares none.
    std::string ContentType(std::string_view name) const;
    void SetContentType(std::string_view name, std::string_view contentType);

    std::string ToBytes() const;
    /// Replaces the file in one step; after a failure it is as it was.
    [[nodiscard]] std::error_code Save(const std::filesystem::path& file) const;

private:
    struct Entry;

    Entry& Add(std::string_view name);
    Entry& Find(std::string_view name) const;
    /// The entry's bytes, of which `whole` are the first, with the start that `EditStart` changed.
    static std::string WithEditedStart(const Entry& entry, std::string whole);
    pugi::xml_node FindOverride(std::string_view name) const;

    std::unique_ptr<ZipReader> fArchive;
    std::vector<std::unique_ptr<Entry>> fEntries;  ///< In the file's order.
    std::unordered_map<std::string, Entry*> fByKey;
};

}  // namespace tavolin
