#include "core/params/param_writer.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/params/param_node.h"
#include "core/text.h"

namespace tavolin {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kIndentStep = 2;
constexpr std::size_t kAttributeLineLength = 1001;

bool HasAny(std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) != std::string_view::npos;
}

bool IsWritable(std::string_view text, std::string_view forbidden) {
    return std::ranges::none_of(text, IsControl) && !HasAny(text, forbidden);
}

/// Each attribute is written with the value of the first of its name, as a lookup would find it.
std::vector<std::string_view> WrittenValues(const TTavoParamNode& node) {
    std::unordered_map<std::string, std::string_view> firstValues(node.Attributes().size());
    std::vector<std::string_view> values;
    values.reserve(node.Attributes().size());
    for (const auto& attribute : node.Attributes()) {
        values.push_back(firstValues.try_emplace(UpperText(attribute.Name), attribute.Value).first->second);
    }
    return values;
}

class ParamWriter {
public:
    std::optional<std::string> Write(const TTavoParamNode& root) {
        for (const auto& child : root.Children()) WriteNode(*child, kIndentStep);
        return fReadable ? std::optional(std::move(fText)) : std::nullopt;
    }

private:
    void Require(bool readable) { fReadable = fReadable && readable; }

    std::string ValueText(std::string_view value, std::string_view needQuotes) {
        const bool quoted = HasAny(value, needQuotes) || value.starts_with('"');
        Require(IsWritable(value, quoted ? ">" : ""));
        return quoted ? '"' + ReplaceAll(value, "\"", "\"\"") + '"' : std::string(value);
    }

    void WriteAttributes(const TTavoParamNode& node) {
        const std::vector<std::string_view> values = WrittenValues(node);
        std::size_t lineLength = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const TTavoParamNode::Attribute& attribute = node.Attributes()[i];
            const std::string_view value = values[i];
            Require(!attribute.Name.empty() && IsWritable(attribute.Name, " =>") && IsWritable(value, ">"));
            const std::string piece = ' ' + attribute.Name + '=' + ValueText(value.empty() ? " " : value, " ");
            fText += piece;
            lineLength += piece.size();
            if (lineLength >= kAttributeLineLength) {
                fText += kLineEnd;
                lineLength = 0;
            }
        }
    }

    void WriteNode(const TTavoParamNode& node, std::size_t indent) {
        Require(IsWritableNodeName(node.Name()));
        fText.append(indent, ' ').append("<").append(node.Name());
        WriteAttributes(node);
        fText += '>';
        if (node.Children().empty()) {
            if (!node.Value().empty()) fText.append(" ").append(ValueText(node.Value(), " <"));
            fText += ' ';
        } else {
            fText += kLineEnd;
            for (const auto& child : node.Children()) WriteNode(*child, indent + kIndentStep);
            fText.append(indent, ' ');
        }
        fText.append("</").append(node.Name()).append(">").append(kLineEnd);
    }

    std::string fText;
    bool fReadable = true;
};

}  // namespace

bool IsWritableNodeName(std::string_view name) {
    return !name.empty() && !name.starts_with('/') && IsWritable(name, ">");
}

std::optional<std::string> ParamTreeText(const TTavoParamNode& root) {
    return ParamWriter().Write(root);
}

}  // namespace tavolin
