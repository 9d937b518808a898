#include "core/files/read_file.h"

#include "core/mnemonics.h"

namespace tavolin {

bool EReadFile::Refill() {
    fBase = Tell();
    fNext = fBuffer.data();
    fEnd = fNext + fFile.Read(fBuffer);
    fPastEnd = fNext == fEnd;
    return !fPastEnd;
}

char EReadFile::ReadEscapedChar() {
    const auto first = static_cast<char>(ReadByte());
    return DigraphToChar(first, static_cast<char>(ReadByte()));
}

std::string EReadFile::ReadLine(std::size_t maxLength) {
    std::string line;
    for (unsigned char byte = ReadByte(); byte >= ' ' || byte == '\b'; byte = ReadByte()) {
        if (line.size() < maxLength) line += static_cast<char>(byte);
    }
    return line;
}

void EReadFile::Seek(std::int64_t position) {
    fPastEnd = false;
    if (position >= fBase && position - fBase < fEnd - fBuffer.data()) {
        fNext = fBuffer.data() + (position - fBase);
        return;
    }
    fFile.Seek(position);
    fBase = position;
    fNext = fEnd = fBuffer.data();
}

}  // namespace tavolin
