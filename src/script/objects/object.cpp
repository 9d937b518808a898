#include "script/objects/object.h"

#include "core/text.h"
#include "script/document/document.h"

namespace tavolin {

std::string EObject::Name() const {
    return fDocument.ShownName(fId);
}

EScript& EObject::Script() const {
    return fDocument.Script();
}

std::string EObject::Describe(std::string_view text) const {
    constexpr std::size_t kMinTextWidth = 8;
    std::string message = "Obj.name <" + Name().substr(0, kMaxTracedName) + ">";
    if (!text.empty()) message += "\n" + PadRight(text.substr(0, kMaxTracedName), kMinTextWidth);
    return message;
}

void EObject::ReportError(Error index, std::string_view text, std::string_view where) const {
    fDocument.Fail(index, Describe(text), where);
}

void EObject::BuildError(Error index, std::string_view text, std::string_view where) const {
    Script().FormatError(index, Describe(text), where);
}

void EObject::BuildErrorExpected(Token expected, std::string_view where) const {
    BuildError(Error::UnexpectedSymbol, ExpectedSymbolText(expected), where);
}

void EObject::BuildErrorSymbol(std::string_view where) const {
    BuildError(Error::UnexpectedSymbol, {}, where);
}

void EObject::Require(Token found, Token expected, std::string_view where) const {
    if (found != expected) BuildErrorExpected(expected, where);
}

void EObject::RequireRoom(std::size_t count, std::string_view where) const {
    if (count >= kMaxArrayItems) BuildError(Error::OutOfMemory, {}, where);
}

Token EObject::ReadCodes(std::vector<Symbol>& codes, std::string_view where) const {
    Token next = Script().NextSymbol();
    for (; next == token::kIdent; next = Script().NextSymbol()) {
        RequireRoom(codes.size(), where);
        codes.push_back(Script().GetIdent());
    }
    return next;
}

}  // namespace tavolin
