#include "forms/lines/line_codes.h"

#include <algorithm>

#include "core/text.h"
#include "core/text_scan.h"
#include "eval/parser_info.h"

namespace tavolin {
namespace {

constexpr std::size_t kMaxLineLength = 8180;
constexpr std::size_t kMaxRoleCodeLength = 8;
constexpr LinePlace kCentredPlace{0, 80};
/// Beyond every form, and small enough to be added up.
constexpr int kMaxColumn = 30000;

class LineScanner {
public:
    LineScanner(std::string_view description, const JCodeExpander& expand, ScannedLine& line)
        : fRest(description), fExpand(expand), fLine(line) {}

    void Scan() {
        while (!fRest.empty() && fLine.Text.size() < kMaxLineLength) {
            if (!Take(fRest, kFormLead)) {
                fLine.Text += Next();
            } else if (!fRest.empty()) {
                ReadCode(Next());
            }
        }
    }

private:
    char Next() {
        const char character = fRest.front();
        fRest.remove_prefix(1);
        return character;
    }

    std::string_view TakeFirst(std::size_t count) {
        const std::string_view taken = fRest.substr(0, count);
        fRest.remove_prefix(taken.size());
        return taken;
    }

    int ReadNumber() { return std::min(TakeInteger(fRest), kMaxColumn); }

    void ReadCode(char code) {
        switch (code) {
            case '!': fLine.Breaks.push_back(fLine.Text.size()); break;
            case 'B': ReadStyle(TextStyle::Bold); break;
            case 'I': ReadStyle(TextStyle::Italic); break;
            case 'U': ReadStyle(TextStyle::Underline); break;
            case 'W': ReadStyle(TextStyle::DoubleUnderline); break;
            case 'C':
                fLine.Centre = true;
                fLine.Place = fLine.Place.value_or(kCentredPlace);
                break;
            case 'D': fLine.BlankRow = true; break;
            case 'J':
                fLine.HasJCode = true;
                fLine.Text += fExpand(fRest, fLine);
                break;
            case 'P': ReadPlace(); break;
            case 'S': SkipSpacing(); break;
            case 'T': ReadRole(); break;
            case 'X': break;
            default: fLine.Text += code;
        }
    }

    void ReadStyle(TextStyle style) { fLine.Styles.push_back({fLine.Text.size(), style, TakeFirst(1) == "+"}); }

    void ReadPlace() {
        if (!Take(fRest, '(')) return;
        const int start = ReadNumber();
        if (!Take(fRest, ',')) return;
        const int width = ReadNumber();
        if (Take(fRest, ')')) fLine.Place = {start, width};
    }

    void SkipSpacing() {
        ReadNumber();
        if (Take(fRest, 'U')) ReadNumber();
        Take(fRest, 'X');
    }

    void ReadRole() {
        const StyleRole role = StyleCodeIndex(TakeFirst(std::min(fRest.find(kFormLead), kMaxRoleCodeLength)));
        if (role == StyleRole::Unknown) return;
        fLine.Role = role;
        fLine.Roles.push_back({fLine.Text.size(), role});
    }

    std::string_view fRest;
    const JCodeExpander& fExpand;
    ScannedLine& fLine;
};

}  // namespace

ScannedLine ScanLine(std::string_view description, const JCodeExpander& expand, ScannedLine line) {
    LineScanner(description, expand, line).Scan();
    return line;
}

}  // namespace tavolin
