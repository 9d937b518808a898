#include "core/params/param_file.h"

#include <span>
#include <vector>

#include <fmt/core.h>

#include "core/files/file_replacement.h"
#include "core/files/paths.h"
#include "core/params/param_reader.h"
#include "core/params/param_writer.h"

namespace tavolin {
namespace {

std::vector<std::string_view> StepsOf(TParamFile::NodePath path) {
    std::vector<std::string_view> steps;
    for (const std::string_view name : path) {
        if (steps.empty() || !name.empty()) steps.push_back(name);
    }
    return steps;
}

TTavoParamNode* Walk(TTavoParamNode* node, std::span<const std::string_view> steps) {
    for (const std::string_view name : steps) {
        if (node) node = node->FindNode(name);
    }
    return node;
}

}  // namespace

void TParamFile::Clear() {
    fRootNode = std::make_unique<TTavoParamNode>(this, "Root");
    SetModified();
}

void TParamFile::Load(const std::filesystem::path& fileName, bool clear) {
    fFileName = fileName;
    fLineNumber = 0;
    const std::optional<std::string> text = ReadWholeFile(fileName);
    if (!text) RaiseError(Error::Read);
    LoadText(*text, clear);
}

void TParamFile::LoadText(std::string_view text, bool clear) {
    if (clear) Clear();
    const ParamReadResult result = ReadParamTree(text, *fRootNode);
    fLineNumber = result.LineNumber;
    if (result.Outcome != Error::None) RaiseError(result.Outcome);
    ClearModified();
}

void TParamFile::Save(const std::filesystem::path& fileName, const SavePrompt& prompt) {
    if (fRootNode->Children().empty()) return;

    std::optional<std::filesystem::path> target = FullPath(fileName);
    if (prompt && !FolderExists(target->parent_path())) target = prompt(fFileName);
    if (!target) return;
    fFileName = *target;

    const std::optional<std::string> text = ParamTreeText(*fRootNode);
    if (!text || ReplaceFile(fFileName, *text)) RaiseError(Error::Write);
    ClearModified();
}

TTavoParamNode* TParamFile::FindNode(NodePath path) {
    return Walk(fRootNode.get(), StepsOf(path));
}

const TTavoParamNode* TParamFile::FindNode(NodePath path) const {
    return Walk(fRootNode.get(), StepsOf(path));
}

bool TParamFile::DeleteNode(NodePath path) {
    const std::vector<std::string_view> steps = StepsOf(path);
    if (steps.empty()) return false;
    TTavoParamNode* const parent = Walk(fRootNode.get(), std::span(steps).first(steps.size() - 1));
    return parent && parent->DeleteNode(steps.back());
}

std::string TParamFile::GetFileName() const {
    return fFileName.empty() ? "(udennavn)" : PathText(fFileName);
}

void TParamFile::RaiseError(Error index) const {
    throw ETavoExcpt(index, fmt::format("{} linie {}", PathText(fFileName), fLineNumber));
}

}  // namespace tavolin
