#include "support/metafile_bytes.h"

namespace tavolin {

std::string Words(std::initializer_list<int> words) {
    std::string bytes;
    for (const int word : words) PutLittleEndian(bytes, static_cast<std::uint32_t>(word), 2);
    return bytes;
}

std::string Bytes(std::initializer_list<int> bytes) {
    std::string written;
    for (const int byte : bytes) written += static_cast<char>(byte);
    return written;
}

std::string PackedBitmap(int depth, int width, int height, std::array<std::uint32_t, 2> colours,
                         std::string_view runs) {
    constexpr std::uint32_t kHeaderSize = 40, kRunsOf8 = 1, kRunsOf4 = 2;
    std::string bitmap;
    for (const std::uint32_t value :
         {kHeaderSize, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)}) {
        PutLittleEndian(bitmap, value, 4);
    }
    PutLittleEndian(bitmap, 1, 2);  // planes
    PutLittleEndian(bitmap, depth, 2);
    PutLittleEndian(bitmap, depth == 8 ? kRunsOf8 : kRunsOf4, 4);
    PutLittleEndian(bitmap, static_cast<std::uint32_t>(runs.size()), 4);
    // The resolution, the colours used and those that matter.
    for (const std::uint32_t value : {0U, 0U, static_cast<std::uint32_t>(colours.size()), 0U}) {
        PutLittleEndian(bitmap, value, 4);
    }
    for (const std::uint32_t colour : colours) PutLittleEndian(bitmap, colour, 4);
    return bitmap.append(runs);
}

std::string BitmapFile(std::string_view bitmap, std::size_t pixelOffset) {
    constexpr std::size_t kFileHeaderSize = 14;
    std::string file = "BM";
    PutLittleEndian(file, static_cast<std::uint32_t>(kFileHeaderSize + bitmap.size()), 4);
    PutLittleEndian(file, 0, 4);
    PutLittleEndian(file, static_cast<std::uint32_t>(kFileHeaderSize + pixelOffset), 4);
    return file.append(bitmap);
}

}  // namespace tavolin
