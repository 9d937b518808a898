#include "mkyear/variable_table.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/key_names.h"

namespace tavolin::mkyear {
namespace {

constexpr std::size_t kMaxByte = 0xFF;
constexpr std::size_t kNoArt = 1;

struct KeyPart {
    std::string_view Word;
    std::span<const std::string_view> Names;
};

constexpr Keyword kFlags[] = {{"flag7", '\x80'},  {"yearbalance", 0x40}, {"rangebalance", 0x20}, {"basedata", 0x10},
                              {"onevalue", 0x08}, {"principal", 0x04},   {"date", 0x02}};

std::size_t ReadPartValue(SourceReader& in, std::span<const std::string_view> names, std::size_t max) {
    in.Expect('=');
    if (!in.SeesName()) return in.ReadNumber(max).Value;
    const std::string_view name = in.ReadWord();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) in.Fail(fmt::format("'{}' is not a value of this key part", name));
    return static_cast<std::size_t>(found - names.begin());
}

/// The parts that follow the name in a record, one byte each.
class KeyBytes {
public:
    bool AcceptPart(SourceReader& in) {
        const std::array<KeyPart, kCount> parts{{{"ej", EjNames()},
                                                 {"ejnr", {}},
                                                 {"pt", PtNames()},
                                                 {"blt", BltNames()},
                                                 {"vt", VtNames()},
                                                 {"lmp", LmpNames()},
                                                 {"bt", BtNames()}}};
        for (std::size_t i = 0; i < kCount; ++i) {
            if (in.Accept(parts[i].Word)) {
                fBytes[i] = static_cast<char>(ReadPartValue(in, parts[i].Names, kMaxByte));
                return true;
            }
        }
        return false;
    }

    const std::string& Bytes() const { return fBytes; }

private:
    static constexpr std::size_t kCount = 7;
    std::string fBytes = std::string(kCount, '\0');
};

}  // namespace

void VariableTable::ReadVersion(SourceReader& in) {
    fVersion[0] = static_cast<char>(in.ReadNumber(kMaxByte).Value);
    in.Expect('.');
    fVersion[1] = static_cast<char>(in.ReadNumber(kMaxByte).Value);
}

void VariableTable::ReadRecord(SourceReader& in) {
    const std::string_view name = in.ReadWord();
    // The table is linked to the script by code, so a clash matters here too.
    in.CodeOf(name);

    std::size_t art = kNoArt;
    KeyBytes key;
    char flags = 0;
    while (!in.AtStatementEnd()) {
        if (in.Accept("art"))
            art = ReadPartValue(in, ArtNames(), kMaxNumber);
        else if (const auto flag = in.AcceptOneOf(kFlags))
            flags = static_cast<char>(flags | *flag);
        else if (!key.AcceptPart(in))
            in.FailExpected("a key part or a flag");
    }
    if (art == 0) in.Fail("art 0 marks the end of the table");
    fRecords += {static_cast<char>(art >> 8), static_cast<char>(art)};
    fRecords += std::string(name) + '\0' + key.Bytes() + flags;
}

std::string VariableTable::Bytes() const {
    return fVersion + fRecords + std::string(2, '\0');
}

}  // namespace tavolin::mkyear
