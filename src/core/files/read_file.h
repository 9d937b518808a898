#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/api_file.h"

namespace tavolin {

/// A buffered reader. It starts at the file's present position, which it counts as position 0.
class EReadFile {
public:
    static constexpr std::size_t kDefaultCapacity = 10240;

    explicit EReadFile(APIFile& file, std::size_t capacity = kDefaultCapacity) : fFile(file), fBuffer(capacity) {}
    EReadFile(const EReadFile&) = delete;
    EReadFile& operator=(const EReadFile&) = delete;

    /// The next byte; 0 once the data has run out, which `PastEnd` tells from a real 0.
    unsigned char ReadByte() {
        if (fNext == fEnd && !Refill()) return 0;
        return static_cast<unsigned char>(*fNext++);
    }

    /// The character that the next two bytes, a mnemonic, stand for.
    char ReadEscapedChar();

    /// Reads through the next control character other than 0x08, and keeps at most `maxLength` characters.
    /// A CR LF therefore gives an empty line after each line.
    std::string ReadLine(std::size_t maxLength);

    /// The unread bytes at hand, for scanning many at once; empty once the data has run out.
    std::string_view Peek() {
        if (fNext == fEnd) Refill();
        return {fNext, fEnd};
    }
    /// Passes over bytes that `Peek` gave.
    void Skip(std::size_t count) { fNext += count; }

    std::int64_t Tell() const { return fBase + (fNext - fBuffer.data()); }
    void Seek(std::int64_t position);

    /// Whether a read found no more data, at the end of the file or after a read error. A seek clears it.
    bool PastEnd() const { return fPastEnd; }
    /// Whether the file failed; its mere end is no error.
    bool HasError() const { return fFile.HasError(); }

private:
    bool Refill();

    APIFile& fFile;
    std::vector<char> fBuffer;
    const char* fNext = fBuffer.data();
    const char* fEnd = fBuffer.data();
    std::int64_t fBase = 0;
    bool fPastEnd = false;
};

}  // namespace tavolin
