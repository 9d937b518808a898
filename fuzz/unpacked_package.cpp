#include "unpacked_package.h"

#include "office/ooxml/zip_archive.h"

namespace tavolin {
namespace {

constexpr std::string_view kEntryMark = "\n=== ";

std::string TakeUntil(std::string_view& text, std::string_view mark) {
    const std::string front(text.substr(0, text.find(mark)));
    text.remove_prefix(std::min(front.size() + mark.size(), text.size()));
    return front;
}

}  // namespace

std::string Unpacked(std::string archive) {
    ZipReader reader(std::move(archive));
    std::string text;
    std::size_t index = 0;
    for (const std::string& name : reader.Names()) text.append(kEntryMark).append(name + '\n' + reader.Unpack(index++));
    return text;
}

std::string Packed(std::string_view input) {
    if (!input.starts_with(kEntryMark)) return std::string(input);
    input.remove_prefix(kEntryMark.size());
    ZipWriter writer;
    while (!input.empty()) {
        const std::string name = TakeUntil(input, "\n");
        writer.Add(name, TakeUntil(input, kEntryMark));
    }
    return std::move(writer).Finish();
}

}  // namespace tavolin
