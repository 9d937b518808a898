#include "core/text.h"

#include <algorithm>
#include <array>

namespace tavolin {
namespace {

constexpr auto kLowerCase = [] {
    std::array<char, 256> table{};
    for (unsigned byte = 0; byte < table.size(); ++byte) table[byte] = static_cast<char>(byte);
    for (unsigned byte = 0; byte < table.size(); ++byte) {
        const auto upper = static_cast<unsigned char>(UpperChar(static_cast<char>(byte)));
        if (upper != byte) table[upper] = static_cast<char>(byte);
    }
    return table;
}();

std::string Transformed(std::string_view text, char (*convert)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), convert);
    return result;
}

}  // namespace

char LowerChar(char character) {
    return kLowerCase[static_cast<unsigned char>(character)];
}

bool IsLetter(char character) {
    constexpr std::string_view kWithoutOtherCase = "ƒªµºß"_dk;
    return UpperChar(character) != LowerChar(character) || kWithoutOtherCase.find(character) != std::string_view::npos;
}

std::string UpperText(std::string_view text) {
    return Transformed(text, UpperChar);
}

std::string LowerText(std::string_view text) {
    return Transformed(text, LowerChar);
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, [](char a, char b) { return UpperChar(a) == UpperChar(b); });
}

bool ContainsIgnoreCase(const std::vector<std::string>& list, std::string_view text) {
    return std::ranges::any_of(list, [&](const std::string& entry) { return EqualsIgnoreCase(entry, text); });
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::string_view Trim(std::string_view text) {
    return TrimLeft(TrimRight(text));
}

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

bool TrimNotEmpty(std::string& text) {
    text = std::string(Trim(text));
    return !text.empty();
}

std::string WithoutControls(std::string_view text) {
    std::string result(text);
    std::erase_if(result, IsControl);
    return result;
}

std::string PadLeft(std::string_view text, std::size_t width) {
    return std::string(width - std::min(width, text.size()), ' ').append(text);
}

std::string PadRight(std::string_view text, std::size_t width) {
    return std::string(text).append(width - std::min(width, text.size()), ' ');
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    for (std::size_t at = text.find(what); !what.empty() && at != std::string_view::npos; at = text.find(what)) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

bool RemoveSubstring(std::string& text, std::string_view what) {
    if (what.empty() || text.find(what) == std::string::npos) return false;
    std::string kept;
    for (const char character : text) {
        kept += character;
        if (kept.ends_with(what)) kept.resize(kept.size() - what.size());
    }
    text = std::move(kept);
    return true;
}

bool ClearListValue(std::vector<std::string>& list, std::string_view text) {
    const auto found =
        std::ranges::find_if(list, [&](const std::string& item) { return EqualsIgnoreCase(item, text); });
    if (found == list.end()) return false;
    found->clear();
    return true;
}

ToggledName ToggleEGPrefix(std::string_view name) {
    if (name.starts_with(kOneOffPrefix)) return {std::string(name.substr(kOneOffPrefix.size())), false};
    return {std::string(kOneOffPrefix).append(name), true};
}

std::string_view NoteName(std::string_view varName) {
    while (varName.starts_with(kOneOffPrefix)) varName.remove_prefix(kOneOffPrefix.size());
    return varName;
}

std::string ExtractChoiceItem(std::string_view list, int number) {
    const std::vector<std::string_view> items = Split(list, ';');
    if (number < 1 || static_cast<std::size_t>(number) > items.size()) return {};

    std::string item(items[number - 1]);
    item.erase(item.find_last_not_of(' ') + 1);
    item.erase(0, item.find_first_not_of(' '));

    const std::size_t mark = item.find_first_of(".,");
    if (mark != std::string::npos && mark == item.find_last_of(".,") && IsDigit(item[mark + 1])) item[mark] = '.';
    return item;
}

std::string DoubleAmpersands(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        result += text[i];
        if (text[i] != '&') continue;
        result += '&';
        if (text.substr(i + 1).starts_with('&')) ++i;
    }
    return result;
}

std::string ConvertLineBreaks(std::string_view text) {
    constexpr std::size_t kMaxLength = 255;
    std::string result;
    for (std::size_t i = 0; i < text.size() && result.size() < kMaxLength; ++i) {
        const bool isBreak = text[i] == '\\';
        result += isBreak ? kAddressLineBreak : text[i];
        if (isBreak) ++i;
    }
    return result;
}

char Utf8LatinChar(unsigned char secondByte) {
    return secondByte >= 0x80 && secondByte <= 0xBF ? static_cast<char>(secondByte + 0x40) : '*';
}

}  // namespace tavolin
