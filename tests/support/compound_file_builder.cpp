#include "support/compound_file_builder.h"

#include <cstdint>
#include <initializer_list>
#include <tuple>

namespace tavolin {

std::string CompoundFile(const std::vector<std::u16string>& streams) {
    constexpr std::size_t kSectorSize = 512;
    constexpr std::size_t kEntrySize = 128;
    std::string bytes(4 * kSectorSize, '\0');
    const auto put = [&](std::size_t at, std::uint32_t value, std::size_t size = 4) {
        for (std::size_t byte = 0; byte < size; ++byte) bytes[at + byte] = static_cast<char>(value >> (8 * byte));
    };
    bytes.replace(0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
    for (const auto& [at, value, size] :
         std::initializer_list<std::tuple<std::size_t, std::uint32_t, std::size_t>>{{0x18, 0x3E, 2},
                                                                                    {0x1A, 3, 2},
                                                                                    {0x1C, 0xFFFE, 2},
                                                                                    {0x1E, 9, 2},
                                                                                    {0x20, 6, 2},
                                                                                    {0x2C, 1, 4},
                                                                                    {0x30, 2, 4},
                                                                                    {0x38, 4096, 4},
                                                                                    {0x3C, 0xFFFFFFFE, 4},
                                                                                    {0x44, 0xFFFFFFFE, 4},
                                                                                    {0x4C, 0, 4}})
        put(at, value, size);
    for (std::size_t index = 1; index < 109; ++index) put(0x4C + 4 * index, 0xFFFFFFFF);
    for (std::size_t index = 0; index < kSectorSize / 4; ++index)
        put(kSectorSize + 4 * index, index == 0 ? 0xFFFFFFFD : index == 1 ? 0xFFFFFFFE : index == 2 ? 1 : 0xFFFFFFFF);

    std::vector<std::pair<std::u16string, char>> entries{{u"Root Entry", 5}};
    for (const std::u16string& stream : streams) entries.emplace_back(stream, 2);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const std::size_t entry = (index < 4 ? 3 : 2) * kSectorSize + index % 4 * kEntrySize;
        const auto& [name, type] = entries[index];
        for (std::size_t letter = 0; letter < name.size(); ++letter) put(entry + 2 * letter, name[letter], 2);
        put(entry + 64, static_cast<std::uint32_t>(2 * (name.size() + 1)), 2);
        bytes[entry + 66] = type;
    }
    return bytes;
}

}  // namespace tavolin
