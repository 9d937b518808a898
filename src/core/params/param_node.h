#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavolin {

class TParamFile;

/// One element of a parameter tree: a name, attributes, and a value or children.
/// Node names are compared exactly, but a blank in a name stands for "_". Attribute names ignore case.
class TTavoParamNode {
public:
    struct Attribute {
        std::string Name;
        std::string Value;
    };

    /// Every change marks the owner, if there is one, as modified.
    TTavoParamNode(TParamFile* owner, std::string name) : fOwner(owner), fName(std::move(name)) {}
    TTavoParamNode(const TTavoParamNode&) = delete;
    TTavoParamNode& operator=(const TTavoParamNode&) = delete;

    const std::string& Name() const { return fName; }
    const std::string& Value() const { return fValue; }
    void SetValue(std::string_view value);

    const std::vector<Attribute>& Attributes() const { return fAttributes; }
    /// The value of the first attribute with that name; empty when there is none.
    std::string_view GetAttribute(std::string_view name) const;
    /// Replaces the first attribute with that name, or adds one.
    void SetAttribute(std::string_view name, std::string_view value);
    /// Adds an attribute, also when the name is there already.
    void AppendAttribute(Attribute attribute) { fAttributes.push_back(std::move(attribute)); }

    /// In the order in which they were added.
    const std::vector<std::unique_ptr<TTavoParamNode>>& Children() const { return fChildren; }
    /// The first child with that name, or null.
    const TTavoParamNode* FindNode(std::string_view name) const;
    TTavoParamNode* FindNode(std::string_view name);
    /// Appends a child, also when the name is there already.
    TTavoParamNode& CreateNode(std::string_view name, std::string_view value = {});
    /// The first child with that name, which is created when there is none.
    TTavoParamNode& GetNode(std::string_view name);
    /// Removes the first child with that name, and tells whether there was one.
    bool DeleteNode(std::string_view name);

private:
    void MarkModified();

    TParamFile* fOwner;
    std::string fName;
    std::string fValue;
    std::vector<Attribute> fAttributes;
    std::vector<std::unique_ptr<TTavoParamNode>> fChildren;
    std::unordered_map<std::string_view, TTavoParamNode*> fFirstChildByName;
};

}  // namespace tavolin
