#pragma once

#include <string>
#include <string_view>

#include "core/files/api_file.h"

namespace tavolin {

/// A buffered writer. After the file's first failure it drops everything.
/// The destructor does not flush: call `Flush`, then ask `HasError`.
class EWriteFile {
public:
    static constexpr std::size_t kDefaultCapacity = 10240;

    explicit EWriteFile(APIFile& file, std::size_t capacity = kDefaultCapacity) : fFile(file), fCapacity(capacity) {}

    void WriteByte(char byte) {
        fBuffer += byte;
        FlushWhenFull();
    }
    void WriteString(std::string_view text) {
        fBuffer += text;
        FlushWhenFull();
    }
    /// Writes each character that has a mnemonic of its own as "#" and that mnemonic.
    void WriteEscaped(std::string_view text);

    void Flush();
    bool HasError() const { return fFile.HasError(); }

private:
    void FlushWhenFull() {
        if (fBuffer.size() >= fCapacity) Flush();
    }

    APIFile& fFile;
    std::size_t fCapacity;
    std::string fBuffer;
};

}  // namespace tavolin
