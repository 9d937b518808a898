#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

#include "core/error.h"
#include "core/params/param_node.h"

namespace tavolin {

/// A parameter tree and its file. The format looks like XML but is not: there are no declarations, comments or
/// entities, values with blanks are quoted, and siblings of one name merge into one node.
class TParamFile {
public:
    /// The names that lead from the root to a node. Empty ones after the first are passed over.
    using NodePath = std::initializer_list<std::string_view>;
    /// Asks the user where to save, given the present file name; nothing when cancelled.
    using SavePrompt = std::function<std::optional<std::filesystem::path>(const std::filesystem::path&)>;

    TParamFile() { Clear(); }
    virtual ~TParamFile() = default;
    TParamFile(const TParamFile&) = delete;
    TParamFile& operator=(const TParamFile&) = delete;

    /// Reads a file in place of the tree or, without `clear`, merges it into the tree.
    /// A failure is raised with the file name and the line; the tree keeps what was read until then.
    void Load(const std::filesystem::path& fileName, bool clear = true);
    /// As `Load`, from a text.
    void LoadText(std::string_view text, bool clear = true);

    /// Writes the tree unless it is empty. When the file's folder is missing, `prompt` is asked for another name.
    /// A failure raises `Error::Write` and leaves the old file and the modified mark.
    void Save(const std::filesystem::path& fileName, const SavePrompt& prompt = {});

    /// Leaves only the root.
    void Clear();

    /// The node "Root", whose children are the file's outermost elements.
    TTavoParamNode& RootNode() { return *fRootNode; }
    const TTavoParamNode& RootNode() const { return *fRootNode; }
    TTavoParamNode* FindNode(NodePath path);
    const TTavoParamNode* FindNode(NodePath path) const;
    /// Removes a node with its children, and tells whether there was one.
    bool DeleteNode(NodePath path);

    /// Whether the tree has changed since the last complete load or save. A new tree has.
    bool Modified() const { return fModified; }
    void SetModified() { fModified = true; }
    void ClearModified() { fModified = false; }

    const std::filesystem::path& FileName() const { return fFileName; }
    /// The line in which the last load stopped.
    int LineNumber() const { return fLineNumber; }
    /// The file name for messages, or "(udennavn)".
    std::string GetFileName() const;

private:
    [[noreturn]] void RaiseError(Error index) const;

    std::unique_ptr<TTavoParamNode> fRootNode;
    std::filesystem::path fFileName;
    int fLineNumber = 0;
    bool fModified = true;
};

}  // namespace tavolin
