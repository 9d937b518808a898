#include "core/files/write_file.h"

#include "core/mnemonics.h"

namespace tavolin {

void EWriteFile::WriteEscaped(std::string_view text) {
    for (const char character : text) {
        if (HasOwnMnemonic(character)) {
            fBuffer.append(1, '#').append(CharMnemonic(character));
        } else {
            fBuffer += character;
        }
    }
    FlushWhenFull();
}

void EWriteFile::Flush() {
    if (!HasError()) fFile.Write(fBuffer);
    fBuffer.clear();
}

}  // namespace tavolin
