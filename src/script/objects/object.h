#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/symbol_code.h"
#include "script/reader/token.h"

namespace tavolin {

class EDocument;
class EScript;

/// Error messages cut the names in them to this length.
inline constexpr std::size_t kMaxTracedName = 48;

/// Thrown by a definition that is well formed but unusable. It ends the build of the document
/// or the form without a message, and never leaves the script engine.
struct BuildAbandoned {};

/// Something that a compiled script defines. Its `Build` reads the definition at the reader's position,
/// after the tokens that say what kind of object follows.
class EObject {
public:
    explicit EObject(EDocument& document, Symbol id = 0) : fDocument(document), fId(id) {}
    virtual ~EObject() = default;
    EObject(const EObject&) = delete;
    EObject& operator=(const EObject&) = delete;

    /// The symbol code of the object's name.
    Symbol Id() const { return fId; }
    /// What messages call the object.
    virtual std::string Name() const;

    EDocument& Document() const { return fDocument; }
    EScript& Script() const;

    /// A fatal error of an object at work.
    [[noreturn]] void ReportError(Error index, std::string_view text, std::string_view where) const;
    /// A format error in the object's definition.
    [[noreturn]] void BuildError(Error index, std::string_view text, std::string_view where) const;
    [[noreturn]] void BuildErrorExpected(Token expected, std::string_view where) const;
    [[noreturn]] void BuildErrorSymbol(std::string_view where) const;

    /// A build error unless `found` is `expected`.
    void Require(Token found, Token expected, std::string_view where) const;
    /// A build error when a list of `count` items can take no more.
    void RequireRoom(std::size_t count, std::string_view where) const;

protected:
    void SetId(Symbol id) { fId = id; }
    /// Appends the symbol codes that follow, and gives the token after them.
    Token ReadCodes(std::vector<Symbol>& codes, std::string_view where) const;

private:
    std::string Describe(std::string_view text) const;

    EDocument& fDocument;
    Symbol fId;
};

}  // namespace tavolin
