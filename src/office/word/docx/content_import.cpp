#include "office/word/docx/content_import.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/text.h"
#include "office/ooxml/xml.h"
#include "office/word/docx/markup.h"
#include "office/word/docx/namespaces.h"

namespace tavolin {

namespace {

constexpr std::string_view kStyleReferences[] = {"w:pStyle", "w:rStyle", "w:tblStyle",  "w:basedOn",
                                                 "w:next",   "w:link",   "w:styleLink", "w:numStyleLink"};
constexpr std::string_view kDefinitionOrder[] = {"numPicBullet", "abstractNum", "num", "footnote", "endnote"};
/// Optional ids that would have to be unique in the target.
constexpr std::string_view kDroppedAttributes[] = {"w14:paraId", "w14:textId"};
/// Keeps a list's new identity clear of the small numbers that other programs count from.
constexpr unsigned kFirstListIdentity = 0x54000000;

long long NextFreeId(pugi::xml_node list, const char* name, const char* idAttribute) {
    long long id = 1;
    for (const pugi::xml_node definition : list.children(name))
        id = std::max(id, definition.attribute(idAttribute).as_int() + 1LL);
    return id;
}

}  // namespace

ContentImport::ContentImport(WordDocument& target, const WordDocument& source) : fTarget(target), fSource(source) {
    for (const std::string& story : target.Stories()) {
        for (const pugi::xml_node start : Descendants(target.Contents().Xml(story), "w:bookmarkStart"))
            fTakenBookmarks.insert(UpperText(start.attribute("w:name").value()));
    }
    // The ids in use are noted now, before copies with the source's ids arrive.
    target.NewId();
    ImportStyles();
}

pugi::xml_node ContentImport::CopyBody(pugi::xml_node place) {
    const pugi::xml_node copy = place.parent().insert_copy_before(fSource.Body(), place);
    Adapt(copy, {fSource.Entry(), fTarget.Entry()});
    return copy;
}

/// Makes what the elements below `copy` refer to exist in the target.
void ContentImport::Adapt(pugi::xml_node copy, const Route& route) {
    DeclareNamespaces(copy, fSource.Contents().Xml(route.From));
    std::vector<pugi::xml_node> unwanted;
    ForEachElement(copy, [&](pugi::xml_node element) {
        if (!element.first_attribute()) return;
        if (AdaptElement(element))
            AdaptAttributes(element, route);
        else
            unwanted.push_back(element);
    });
    std::for_each(unwanted.rbegin(), unwanted.rend(), Remove);
}

/// Tells whether the element is to stay.
bool ContentImport::AdaptElement(pugi::xml_node element) {
    const std::string_view name = element.name();
    const auto importNumbering = [&](const char* definition, const char* idAttribute) {
        SetValue(element,
                 ImportDefinition("numbering", definition, idAttribute, std::string(Value(element))).value_or("0"));
    };
    if (std::ranges::count(kStyleReferences, name) > 0) {
        if (const auto found = fStyleIds.find(Value(element)); found != fStyleIds.end())
            SetValue(element, found->second);
    } else if (name == "w:numId") {
        importNumbering("w:num", "w:numId");
    } else if (name == "w:abstractNumId") {
        importNumbering("w:abstractNum", "w:abstractNumId");
    } else if (name == "w:lvlPicBulletId") {
        importNumbering("w:numPicBullet", "w:numPicBulletId");
    } else if (name == "w:nsid") {
        // Word runs lists of the same identity together.
        SetValue(element,
                 fmt::format("{:08X}", kFirstListIdentity + element.parent().attribute("w:abstractNumId").as_uint()));
    } else if (name == "w:footnoteReference" || name == "w:endnoteReference") {
        return ImportNote(element);
    } else if (name.ends_with(":docPr")) {
        EnsureAttribute(element, "id") = fTarget.NewId();
    } else if (pugi::xml_attribute id = element.attribute("w:id")) {
        if (name.starts_with("w:comment")) return false;
        if (name == "w:bookmarkStart" && fTakenBookmarks.contains(UpperText(element.attribute("w:name").value())))
            fDroppedBookmarks.insert(id.value());
        if (name.starts_with("w:bookmark") && fDroppedBookmarks.contains(id.value())) return false;
        const auto [mapping, isNew] = fMarkIds.try_emplace(id.value());
        if (isNew) mapping->second = fTarget.NewId();
        id = mapping->second;
    }
    // A content control's id is optional.
    return name != "w:id";
}

void ContentImport::AdaptAttributes(pugi::xml_node element, const Route& route) {
    for (pugi::xml_attribute next = element.first_attribute(); next;) {
        pugi::xml_attribute attribute = std::exchange(next, next.next_attribute());
        const std::string_view name = attribute.name();
        const std::string_view prefix = name.substr(0, name.find(':'));
        if (prefix == "w" || prefix == "xml" || prefix == name) continue;
        if (std::ranges::count(kDroppedAttributes, name) > 0)
            element.remove_attribute(attribute);
        else if (name == "o:relid" || NamespaceOf(element, prefix) == kRelationshipsNamespace)
            attribute = ImportRelationship(route, attribute.value()).c_str();
    }
}

void ContentImport::ImportStyles() {
    const auto from = RelatedEntry(fSource.Contents(), fSource.Entry(), "styles");
    if (!from) return;
    std::set<std::string> newIds;
    std::vector<pugi::xml_node> missing;
    for (const pugi::xml_node style : fSource.Contents().Xml(*from).children("w:style")) {
        std::string id = style.attribute("w:styleId").value();
        std::string& newId = fStyleIds[id];
        if (const pugi::xml_node own = fTarget.Styles().Named(Value(style.child("w:name")))) {
            newId = own.attribute("w:styleId").value();
            continue;
        }
        while (fTarget.Styles().WithId(id) || !newIds.insert(id).second) id += '0';
        newId = id;
        missing.push_back(style);
    }

    for (const pugi::xml_node style : missing) {
        const Route route{*from, fTarget.EnsureEntry("styles")};
        pugi::xml_node copy = fTarget.Contents().Edit(route.To).append_copy(style);
        EnsureAttribute(copy, "w:styleId") = fStyleIds[style.attribute("w:styleId").value()].c_str();
        copy.remove_attribute("w:default");
        Adapt(copy, route);
    }
    fTarget.IndexStyles();
}

/// Tells whether the source has the note.
bool ContentImport::ImportNote(pugi::xml_node reference) {
    const bool footnote = Is(reference, "w:footnoteReference");
    const std::string kind = footnote ? "footnotes" : "endnotes";
    const char* name = footnote ? "w:footnote" : "w:endnote";
    const auto from = RelatedEntry(fSource.Contents(), fSource.Entry(), kind);
    if (from && !RelatedEntry(fTarget.Contents(), fTarget.Entry(), kind)) {
        // The lines that part the notes from the text are stored as notes with a type.
        for (const pugi::xml_node note : fSource.Contents().Xml(*from).children(name)) {
            if (note.attribute("w:type")) ImportDefinition(kind, name, "w:id", note.attribute("w:id").value());
        }
    }
    const auto id = ImportDefinition(kind, name, "w:id", reference.attribute("w:id").value());
    if (id) reference.attribute("w:id") = id->c_str();
    return id.has_value();
}

/// Copies an element of the numbering or the notes, once, and gives its new id; nothing when the source lacks it.
std::optional<std::string> ContentImport::ImportDefinition(const std::string& kind, const char* name,
                                                           const char* idAttribute, const std::string& id) {
    if (const auto known = fImportedIds.find({name, id}); known != fImportedIds.end()) return known->second;
    const auto from = RelatedEntry(fSource.Contents(), fSource.Entry(), kind);
    const pugi::xml_node definition =
        from ? fSource.Contents().Xml(*from).find_child_by_attribute(name, idAttribute, id.c_str()) : pugi::xml_node();
    if (!definition) return std::nullopt;

    const Route route{*from, fTarget.EnsureEntry(kind)};
    pugi::xml_node list = fTarget.Contents().Edit(route.To);
    std::string newId = std::to_string(NextFreeId(list, name, idAttribute));
    fImportedIds[{name, id}] = newId;
    pugi::xml_node copy = InsertChild(list, LocalName(definition), kDefinitionOrder);
    copy.append_attribute(idAttribute) = newId.c_str();
    copy.append_copy(definition.attribute("w:type"));
    for (const pugi::xml_node child : definition) copy.append_copy(child);
    Adapt(copy, route);
    return newId;
}

/// Gives the new id; the empty text, which refers to nothing, when the source lacks what it refers to.
std::string ContentImport::ImportRelationship(const Route& route, const std::string& id) {
    if (const auto known = fImportedIds.find({route.From, id}); known != fImportedIds.end()) return known->second;
    auto relationship = FindRelationship(fSource.Contents(), route.From, id);
    if (!relationship || !ImportTarget(*relationship)) return {};
    relationship->Id.clear();
    return fImportedIds[{route.From, id}] = AddRelationship(fTarget.Contents(), route.To, *relationship);
}

/// Copies the entry that the relationship refers to, once, and points it at the copy. False when there is none.
bool ContentImport::ImportTarget(Relationship& relationship) {
    if (relationship.External) return true;
    const Package& source = fSource.Contents();
    Package& target = fTarget.Contents();
    if (!source.Has(relationship.Target)) return false;
    const auto [mapping, isNew] =
        fEntries.try_emplace(EntryKey(relationship.Target), target.UnusedName(relationship.Target));
    const Route route{relationship.Target, mapping->second};
    relationship.Target = route.To;
    if (!isNew) return true;

    target.Write(route.To, source.ContentType(route.From), source.Read(route.From));
    if (relationship.Kind() == "header" || relationship.Kind() == "footer") {
        UseWordPrefix(target.Edit(route.To));
        Adapt(target.Edit(route.To), route);
        return true;
    }
    for (Relationship& own : Relationships(source, route.From)) {
        if (ImportTarget(own)) AddRelationship(target, route.To, own);
    }
    if (relationship.Kind() == "diagramData") ImportDiagramDrawing(target.Edit(route.To));
    return true;
}

/// A diagram's data names its drawing by a relationship of the main text.
void ContentImport::ImportDiagramDrawing(pugi::xml_node data) {
    for (const pugi::xml_node extension : Descendants(data, "dsp:dataModelExt")) {
        pugi::xml_attribute id = extension.attribute("relId");
        id = ImportRelationship({fSource.Entry(), fTarget.Entry()}, id.value()).c_str();
    }
}

}  // namespace tavolin
