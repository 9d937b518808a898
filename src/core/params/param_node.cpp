#include "core/params/param_node.h"

#include <algorithm>
#include <utility>

#include "core/params/param_file.h"
#include "core/text.h"

namespace tavolin {
namespace {

std::string StoredName(std::string_view name) {
    std::string stored(name);
    std::ranges::replace(stored, ' ', '_');
    return stored;
}

auto FindAttribute(auto& attributes, std::string_view name) {
    return std::ranges::find_if(attributes, [&](const auto& each) { return EqualsIgnoreCase(each.Name, name); });
}

}  // namespace

void TTavoParamNode::MarkModified() {
    if (fOwner) fOwner->SetModified();
}

void TTavoParamNode::SetValue(std::string_view value) {
    if (value == fValue) return;
    fValue = value;
    MarkModified();
}

std::string_view TTavoParamNode::GetAttribute(std::string_view name) const {
    const auto found = FindAttribute(fAttributes, name);
    return found == fAttributes.end() ? std::string_view() : found->Value;
}

void TTavoParamNode::SetAttribute(std::string_view name, std::string_view value) {
    Attribute attribute{std::string(name), std::string(value)};
    const auto found = FindAttribute(fAttributes, name);
    if (found == fAttributes.end() || found->Value != value) MarkModified();
    if (found == fAttributes.end()) {
        AppendAttribute(std::move(attribute));
    } else {
        *found = std::move(attribute);
    }
}

const TTavoParamNode* TTavoParamNode::FindNode(std::string_view name) const {
    const auto found = fFirstChildByName.find(StoredName(name));
    return found == fFirstChildByName.end() ? nullptr : found->second;
}

TTavoParamNode* TTavoParamNode::FindNode(std::string_view name) {
    return const_cast<TTavoParamNode*>(std::as_const(*this).FindNode(name));
}

TTavoParamNode& TTavoParamNode::CreateNode(std::string_view name, std::string_view value) {
    TTavoParamNode& child = *fChildren.emplace_back(std::make_unique<TTavoParamNode>(fOwner, StoredName(name)));
    child.fValue = value;
    fFirstChildByName.try_emplace(child.fName, &child);
    MarkModified();
    return child;
}

TTavoParamNode& TTavoParamNode::GetNode(std::string_view name) {
    TTavoParamNode* const found = FindNode(name);
    return found ? *found : CreateNode(name);
}

bool TTavoParamNode::DeleteNode(std::string_view name) {
    const TTavoParamNode* const doomed = FindNode(name);
    if (!doomed) return false;
    fFirstChildByName.clear();
    std::erase_if(fChildren, [&](const auto& child) { return child.get() == doomed; });
    for (const auto& child : fChildren) fFirstChildByName.try_emplace(child->fName, child.get());
    MarkModified();
    return true;
}

}  // namespace tavolin
