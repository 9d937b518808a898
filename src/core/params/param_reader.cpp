#include "core/params/param_reader.h"

#include <algorithm>

#include "core/params/param_node.h"
#include "core/text.h"

namespace tavolin {
namespace {

/// Far beyond any real file; it keeps a hostile one from exhausting the stack.
constexpr int kMaxDepth = 256;

/// Raises format errors without a message; the caller adds the place.
class ParamReader {
public:
    explicit ParamReader(std::string_view text) : fText(text) {}

    void ReadFile(TTavoParamNode& root) {
        while (SkipWhite()) {
            if (!ReadNode(root, 1)) throw ETavoExcpt(Error::TagExpected);
        }
    }

    int LineNumber() const {
        if (fText.empty()) return 0;
        const std::string_view before = fText.substr(0, std::min(fPosition, fText.size() - 1));
        return 1 + static_cast<int>(std::ranges::count(before, '\n'));
    }

private:
    bool SkipWhite() {
        while (fPosition < fText.size() && IsWhite(fText[fPosition])) ++fPosition;
        return fPosition < fText.size();
    }

    /// The next character that is not white space, left unread.
    char Next(Error atEndOfFile) {
        if (!SkipWhite()) throw ETavoExcpt(atEndOfFile);
        return fText[fPosition];
    }

    bool Take(char character) {
        if (fPosition == fText.size() || fText[fPosition] != character) return false;
        ++fPosition;
        return true;
    }

    void Expect(char character, Error otherwise) {
        if (!SkipWhite() || !Take(character)) throw ETavoExcpt(otherwise);
    }

    std::string_view ReadWord(std::string_view stops) {
        const std::size_t start = fPosition;
        const auto belongs = [&](char each) { return !IsWhite(each) && stops.find(each) == std::string_view::npos; };
        while (fPosition < fText.size() && belongs(fText[fPosition])) ++fPosition;
        return fText.substr(start, fPosition - start);
    }

    std::string ReadValue(std::string_view stops) {
        if (!Take('"')) return std::string(ReadWord(stops));
        std::string value;
        while (fPosition < fText.size() && !IsControl(fText[fPosition]) && fText[fPosition] != '>') {
            const char character = fText[fPosition++];
            if (character == '"' && !Take('"')) return value;
            value += character;
        }
        throw ETavoExcpt(Error::UnterminatedText);
    }

    void ReadAttributes(TTavoParamNode& node) {
        while (Next(Error::UnterminatedTag) != '>') {
            const std::string_view name = ReadWord("=>");
            if (name.empty()) return;
            std::string value = Take('=') ? ReadValue(">") : std::string();
            if (value.empty()) throw ETavoExcpt(Error::AttributeWithoutValue);
            node.AppendAttribute({std::string(name), std::move(value)});
        }
    }

    /// Reads the value or the children, and the "</" after them.
    void ReadContent(TTavoParamNode& node, int depth) {
        if (Next(Error::MissingEndTag) == '<') {
            while (ReadNode(node, depth + 1)) Next(Error::MissingEndTag);
            return;
        }
        if (const std::string value = ReadValue("<"); !value.empty()) node.SetValue(value);
        Next(Error::MissingEndTag);
        Expect('<', Error::TagExpected);
        if (!Take('/')) throw ETavoExcpt(Error::MissingEndTag);
    }

    /// Reads one element into the children of `parent`. False, after its "</", when an end tag comes instead.
    bool ReadNode(TTavoParamNode& parent, int depth) {
        Expect('<', Error::TagExpected);
        if (Take('/')) return false;
        if (depth > kMaxDepth) throw ETavoExcpt(Error::UnexpectedTag);

        const std::string_view name = ReadWord(">");
        if (name.empty()) throw ETavoExcpt(Error::TagWithoutName);
        TTavoParamNode& node = parent.GetNode(name);
        ReadAttributes(node);
        Expect('>', Error::UnterminatedTag);
        ReadContent(node, depth);
        if (!EqualsIgnoreCase(ReadWord(">"), name)) throw ETavoExcpt(Error::OverlappingTags);
        Expect('>', Error::MissingEndTag);
        return true;
    }

    std::string_view fText;
    std::size_t fPosition = 0;
};

}  // namespace

ParamReadResult ReadParamTree(std::string_view text, TTavoParamNode& root) {
    // Old editors end a text file with Ctrl+Z; nothing after it belongs to the text.
    constexpr char kEndOfFileMark = '\x1A';
    ParamReader reader(text.substr(0, text.find(kEndOfFileMark)));
    try {
        reader.ReadFile(root);
        return {Error::None, reader.LineNumber()};
    } catch (const ETavoExcpt& failure) {
        return {failure.Index(), reader.LineNumber()};
    }
}

}  // namespace tavolin
