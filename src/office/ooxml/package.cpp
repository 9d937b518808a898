#include "office/ooxml/package.h"

#include <optional>

#include "core/encoding.h"
#include "core/files/file_replacement.h"
#include "office/ooxml/xml.h"
#include "office/ooxml/zip_archive.h"

namespace tavolin {

namespace {

constexpr std::string_view kContentTypes = "[Content_Types].xml";
constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
constexpr std::string_view kEmptyContentTypes =
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/></Types>)";

/// A text of blanks only, as in `<t> </t>`, is content. The DTD is read only to be refused.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_pi | pugi::parse_doctype;

/// Stops at a depth far beyond any real file's, since walks over a tree recurse or look through a node's ancestors.
struct DepthCheck : pugi::xml_tree_walker {
    static constexpr int kMaxDepth = 256;

    bool for_each(pugi::xml_node&) override { return depth() < kMaxDepth; }
};

bool IsTooDeep(pugi::xml_node tree) {
    DepthCheck check;
    return !tree.traverse(check);
}

struct StringWriter : pugi::xml_writer {
    std::string Text{kDeclaration};

    void write(const void* data, std::size_t size) override { Text.append(static_cast<const char*>(data), size); }
};

std::string Serialize(const pugi::xml_document& tree, std::size_t formerSize) {
    StringWriter writer;
    writer.Text.reserve(formerSize + formerSize / 8);
    tree.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(writer.Text);
}

bool HasDoctype(const pugi::xml_document& tree) {
    return tree.find_child([](pugi::xml_node node) { return node.type() == pugi::node_doctype; });
}

bool IsSound(const pugi::xml_document& tree, const pugi::xml_parse_result& parsed) {
    return parsed && !HasDoctype(tree) && !IsTooDeep(tree);
}

/// Where the first start tag of an element with this local name begins; npos when there is none.
std::size_t FindStartTag(std::string_view text, std::string_view localName) {
    for (std::size_t at = text.find(localName); at != std::string_view::npos; at = text.find(localName, at + 1)) {
        const std::size_t tag = text.rfind('<', at);
        if (tag == std::string_view::npos) continue;
        // Between them stands nothing, or a prefix with its colon.
        const std::string_view prefix = text.substr(tag + 1, at - tag - 1);
        const bool named =
            prefix.empty() || (prefix.size() > 1 && prefix.find_first_of(" \t\r\n<>/=\"'!?:") == prefix.size() - 1 &&
                               prefix.ends_with(':'));
        const std::size_t end = at + localName.size();
        if (named && end < text.size() && std::string_view(" \t\r\n/>").find(text[end]) != std::string_view::npos)
            return tag;
    }
    return std::string_view::npos;
}

}  // namespace

struct Package::Entry {
    std::string Name;
    std::optional<std::size_t> ZipIndex;  ///< Absent for an entry that was written.
    std::string Bytes;                    ///< The content of an entry that was written.
    std::string TreeText;                 ///< The tree keeps its names and texts here.
    std::unique_ptr<pugi::xml_document> Tree;
    std::string StartText;      ///< What `XmlStart` read, closed after its root's start tag.
    std::size_t StartSize = 0;  ///< Of the entry's bytes that `StartText` holds.
    std::unique_ptr<pugi::xml_document> Start;
    bool Edited = false;
    bool StartEdited = false;
};

Package::Package() {
    Add(kContentTypes).Bytes = kEmptyContentTypes;
    Edit(kContentTypes);
}

Package::Package(std::string bytes) : fArchive(std::make_unique<ZipReader>(std::move(bytes))) {
    const std::vector<std::string> names = fArchive->Names();
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index].empty() || names[index].ends_with('/')) continue;
        if (Has(names[index])) throw PackageError(FromUtf8(names[index]) + " findes to gange i filen");
        Add(names[index]).ZipIndex = index;
    }
    Xml(kContentTypes);
}

Package::Package(Package&&) noexcept = default;
Package& Package::operator=(Package&&) noexcept = default;
Package::~Package() = default;

bool Package::Has(std::string_view name) const {
    return fByKey.contains(EntryKey(name));
}

std::string Package::Read(std::string_view name) const {
    const Entry& entry = Find(name);
    if (entry.Edited) return Serialize(*entry.Tree, entry.TreeText.size());
    if (entry.StartEdited) return WithEditedStart(entry, fArchive->Unpack(*entry.ZipIndex));
    return entry.ZipIndex ? fArchive->Unpack(*entry.ZipIndex) : entry.Bytes;
}

pugi::xml_node Package::Xml(std::string_view name) const {
    Entry& entry = Find(name);
    if (!entry.Tree) {
        entry.TreeText = Read(name);
        auto tree = std::make_unique<pugi::xml_document>();
        if (!IsSound(*tree, tree->load_buffer_inplace(entry.TreeText.data(), entry.TreeText.size(), kParseOptions)))
            throw PackageError(FromUtf8(name) + " er ikke gyldig XML");
        entry.Tree = std::move(tree);
    }
    return entry.Tree->document_element();
}

pugi::xml_node Package::XmlStart(std::string_view name, std::string_view stop) const {
    Entry& entry = Find(name);
    if (entry.Tree || !entry.ZipIndex) return Xml(name);
    if (!entry.Start) {
        std::string text = fArchive->UnpackStart(*entry.ZipIndex, stop);
        const std::size_t cut = FindStartTag(text, stop);
        if (cut == std::string::npos) return Xml(name);
        text.resize(cut);

        // Read up to the cut, the root is still open; once its name is known, it is closed.
        auto tree = std::make_unique<pugi::xml_document>();
        tree->load_buffer(text.data(), text.size(), kParseOptions);
        const std::string root = tree->document_element().name();
        if (root.empty()) return Xml(name);
        entry.StartSize = text.size();
        entry.StartText = std::move(text.append("</").append(root).append(">"));
        if (!IsSound(*tree, tree->load_buffer_inplace(entry.StartText.data(), entry.StartText.size(), kParseOptions)))
            return Xml(name);
        entry.Start = std::move(tree);
    }
    return entry.Start->document_element();
}

pugi::xml_node Package::Edit(std::string_view name) {
    const pugi::xml_node root = Xml(name);
    Find(name).Edited = true;
    return root;
}

pugi::xml_node Package::EditStart(std::string_view name, std::string_view stop) {
    const pugi::xml_node root = XmlStart(name, stop);
    Entry& entry = Find(name);
    if (!entry.Start || entry.Tree) return Edit(name);
    entry.StartEdited = true;
    return root;
}

std::string Package::WithEditedStart(const Entry& entry, std::string whole) {
    // The root is saved closed, as it was read; what followed its start tag follows it again.
    std::string start = Serialize(*entry.Start, entry.StartSize);
    const std::string end = std::string("</").append(entry.Start->document_element().name()).append(">");
    if (start.ends_with(end))
        start.resize(start.size() - end.size());
    else if (start.ends_with("/>"))
        start.replace(start.size() - 2, 2, ">");
    return whole.replace(0, entry.StartSize, start);
}

void Package::Write(std::string_view name, std::string_view contentType, std::string bytes) {
    Entry& entry = Has(name) ? Find(name) : Add(name);
    entry = Entry{.Name = entry.Name, .Bytes = std::move(bytes)};
    SetContentType(name, contentType);
}

void Package::Remove(std::string_view name) {
    for (const std::string& doomed : {std::string(name), RelationshipsEntry(name)}) {
        if (const pugi::xml_node declaration = FindOverride(doomed)) Edit(kContentTypes).remove_child(declaration);
        if (const auto found = fByKey.extract(EntryKey(doomed)))
            std::erase_if(fEntries, [&](const auto& entry) { return entry.get() == found.mapped(); });
    }
}

std::string Package::UnusedName(std::string_view wanted) const {
    const std::size_t extension = EntryExtension(wanted).size();
    const std::string_view suffix = wanted.substr(wanted.size() - (extension > 0 ? extension + 1 : 0));
    std::string_view stem = wanted.substr(0, wanted.size() - suffix.size());
    stem = stem.substr(0, stem.find_last_not_of("0123456789") + 1);

    std::string name(wanted);
    for (int number = 1; Has(name); ++number) name = std::string(stem).append(std::to_string(number)).append(suffix);
    return name;
}

std::string Package::ContentType(std::string_view name) const {
    pugi::xml_node declaration = FindOverride(name);
    if (!declaration) {
        const std::string extension = EntryKey(EntryExtension(name));
        declaration = Xml(kContentTypes).find_child([&](pugi::xml_node child) {
            return LocalName(child) == "Default" && EntryKey(child.attribute("Extension").value()) == extension;
        });
    }
    return declaration.attribute("ContentType").value();
}

void Package::SetContentType(std::string_view name, std::string_view contentType) {
    if (ContentType(name) == contentType) return;
    const pugi::xml_node types = Edit(kContentTypes);
    pugi::xml_node declaration = FindOverride(name);
    if (!declaration) {
        declaration = AppendChild(types, "Override");
        declaration.append_attribute("PartName") = std::string("/").append(name).c_str();
    }
    EnsureAttribute(declaration, "ContentType") = std::string(contentType).c_str();
}

std::string Package::ToBytes() const {
    ZipWriter writer;
    for (const auto& entry : fEntries) {
        if (entry->StartEdited && !entry->Edited)
            writer.Add(entry->Name, WithEditedStart(*entry, fArchive->UnpackToCopy(*entry->ZipIndex)));
        else if (entry->ZipIndex && !entry->Edited)
            writer.Copy(entry->Name, *fArchive, *entry->ZipIndex);
        else
            writer.Add(entry->Name, Read(entry->Name));
    }
    return std::move(writer).Finish();
}

std::error_code Package::Save(const std::filesystem::path& file) const {
    return ReplaceFile(file, ToBytes());
}

Package::Entry& Package::Add(std::string_view name) {
    Entry& entry = *fEntries.emplace_back(std::make_unique<Entry>());
    entry.Name = name;
    fByKey[EntryKey(name)] = &entry;
    return entry;
}

Package::Entry& Package::Find(std::string_view name) const {
    const auto found = fByKey.find(EntryKey(name));
    if (found == fByKey.end()) throw PackageError(FromUtf8(name) + " mangler i filen");
    return *found->second;
}

pugi::xml_node Package::FindOverride(std::string_view name) const {
    const std::string key = EntryKey(name);
    return Xml(kContentTypes).find_child([&](pugi::xml_node child) {
        return LocalName(child) == "Override" && EntryKey(child.attribute("PartName").value()) == key;
    });
}

}  // namespace tavolin
