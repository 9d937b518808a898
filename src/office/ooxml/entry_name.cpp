#include "office/ooxml/entry_name.h"

#include <charconv>
#include <filesystem>

#include "core/text.h"

namespace tavolin {

std::string EntryKey(std::string_view name) {
    constexpr int kHex = 16;
    std::string key;
    for (std::size_t at = name.starts_with('/') ? 1 : 0; at < name.size(); ++at) {
        auto letter = static_cast<unsigned char>(name[at]);
        if (letter == '%' && at + 2 < name.size()) {
            const char* digits = name.data() + at + 1;
            at += static_cast<std::size_t>(std::from_chars(digits, digits + 2, letter, kHex).ptr - digits);
        }
        key += letter == '\\' ? '/' : LowerChar(static_cast<char>(letter));
    }
    return key;
}

bool StaysInPackage(std::string_view name) {
    if (name.starts_with('/') || name.starts_with('\\')) return false;
    const std::string key = EntryKey(name);
    std::string_view rest = key;
    for (bool first = true;; first = false) {
        const std::size_t slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        // A colon in the first segment makes a drive or a scheme of it.
        if (segment == ".." || (first && segment.find(':') != std::string_view::npos)) return false;
        if (slash == std::string_view::npos) return true;
        rest.remove_prefix(slash + 1);
    }
}

std::string_view EntryFolder(std::string_view name) {
    return name.substr(0, name.rfind('/') + 1);
}

std::string_view EntryExtension(std::string_view name) {
    const std::size_t dot = name.find_last_of("./");
    return dot != std::string_view::npos && name[dot] == '.' ? name.substr(dot + 1) : std::string_view();
}

std::string RelationshipsEntry(std::string_view source) {
    const std::string_view folder = EntryFolder(source);
    return std::string(folder).append("_rels/").append(source.substr(folder.size())).append(".rels");
}

std::string ResolveTarget(std::string_view source, std::string_view target) {
    const auto path = std::filesystem::path("/") / EntryFolder(source) / target;
    return path.lexically_normal().relative_path().generic_string();
}

std::string RelativeTarget(std::string_view source, std::string_view entry) {
    const std::filesystem::path root = "/";
    return (root / entry).lexically_relative(root / EntryFolder(source)).generic_string();
}

}  // namespace tavolin
