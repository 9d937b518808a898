#include "eval/jcode/j_code.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "config/variables/key_names.h"
#include "core/number_text.h"
#include "core/text.h"
#include "core/text_scan.h"
#include "eval/parser_info.h"
#include "eval/template_error.h"

namespace tavolin {
namespace {

constexpr std::size_t kMaxCodeLength = 510;
constexpr std::size_t kMaxValueLength = 127;
/// Far beyond any line, and small enough that sums and products of columns cannot overflow.
constexpr int kMaxColumnNumber = 9999;

/// In the order of `JKind`, and of the bits of `JFlags`.
constexpr std::string_view kKindLetters = "XWYVZR";
constexpr std::string_view kFlagLetters = "NOSTELCH";

constexpr std::string_view kOptionsTrace = "GetRecWhich";
constexpr std::string_view kParametersTrace = "ExtractVarParams";

/// The code without its quotes; nothing when it is too long.
std::optional<std::string> TakeCode(std::string_view& text, char lead) {
    std::string code;
    bool quoted = false;
    for (std::size_t taken = 0; taken < kMaxCodeLength && !text.empty(); ++taken, text.remove_prefix(1)) {
        if (text.front() == '\'') {
            quoted = !quoted;
        } else if (quoted || text.front() != lead) {
            code += text.front();
        } else {
            break;
        }
    }
    if (!text.empty() && text.front() != lead) return std::nullopt;
    return code;
}

/// False for a name that the part's table does not have.
template <typename Part>
bool SetKeyPart(Part& part, Part value) {
    part = value;
    return value != Part::StopKlods;
}

[[noreturn]] void RaiseMisplaced(std::string_view detail) {
    throw ETavoExcpt(Error::InvalidParameter, detail, kParametersTrace);
}

class JCodeReader {
public:
    JCodeReader(std::string_view code, const TParserInfo& context) : fWhole(code), fRest(code), fContext(context) {}

    /// Nothing for a code that cannot be read; raises for the faults that have a message of their own.
    std::optional<JCode> ExtractVarParams();

private:
    std::string_view TakeUntil(std::string_view stops);

    void GetRecWhich();
    void ReadColumnPairs();
    int ReadColumnNumber(char terminator);

    void ReadParenthesis(char parenthesis);
    bool ReadParameter();
    bool SetKeyParameter(std::string_view keyword, std::string_view value);
    void AddList(std::string_view name);
    NameGroup& CurrentGroup() { return fOpenGroup ? *fOpenGroup : fCode.Outer; }

    std::string_view fWhole;
    std::string_view fRest;
    const TParserInfo& fContext;
    JCode fCode;
    /// A group that is never closed is dropped.
    std::optional<NameGroup> fOpenGroup;
};

std::optional<JCode> JCodeReader::ExtractVarParams() {
    if (fRest.empty()) return std::nullopt;
    GetRecWhich();
    while (!fRest.empty()) {
        const char next = fRest.front();
        if (Take(fRest, '(') || Take(fRest, ')')) {
            ReadParenthesis(next);
        } else if (!Take(fRest, ';') && !ReadParameter()) {
            return std::nullopt;
        }
    }
    return std::move(fCode);
}

std::string_view JCodeReader::TakeUntil(std::string_view stops) {
    const std::string_view taken = fRest.substr(0, fRest.find_first_of(stops));
    fRest.remove_prefix(taken.size());
    return taken;
}

void JCodeReader::GetRecWhich() {
    while (!fRest.empty() && fRest.front() != ';') {
        const char written = fRest.front();
        const char letter = UpperChar(written);
        fRest.remove_prefix(1);
        if (const std::size_t kind = kKindLetters.find(letter); kind != std::string_view::npos) {
            fCode.Kind = static_cast<JKind>(kind);
        } else if (const std::size_t bit = kFlagLetters.find(letter); bit != std::string_view::npos) {
            fCode.Flags |= 1U << bit;
        } else if (letter == 'A' || letter == 'B') {
            fCode.RecipientOption = letter == 'A' ? Recipient::Person : Recipient::SlutKom;
        } else if (letter == 'P') {
            ReadColumnPairs();
        } else {
            throw ETavoExcpt(Error::InvalidParameter, fmt::format("Ukendt kode: {}J{}", fContext.Lead(), written),
                             kOptionsTrace);
        }
    }
}

void JCodeReader::ReadColumnPairs() {
    for (ColumnPair& pair : fCode.Pairs) {
        if (!Take(fRest, '(')) return;
        pair.Start = ReadColumnNumber(',');
        pair.Width = ReadColumnNumber(')');
    }
}

int JCodeReader::ReadColumnNumber(char terminator) {
    const int number = TakeInteger(fRest);
    if (!Take(fRest, terminator)) {
        RaiseTemplateError(fmt::format("J{}: '{}' forventet! i 'P' kode", fWhole, terminator), kOptionsTrace);
    }
    return std::min(number, kMaxColumnNumber);
}

void JCodeReader::ReadParenthesis(char parenthesis) {
    if (fCode.Kind != JKind::Subtotals) RaiseMisplaced("Paranteser udenfor '[JR' kode");
    if (parenthesis == '(') {
        if (fOpenGroup) RaiseMisplaced("Nestede venstreparanteser i '[JR' kode");
        fOpenGroup.emplace();
    } else {
        if (!fOpenGroup) RaiseMisplaced("Højreparantes uden venstreparantes i '[JR' kode"_dk);
        fCode.Groups.push_back(std::move(*fOpenGroup));
        fOpenGroup.reset();
    }
}

bool JCodeReader::ReadParameter() {
    const std::string_view keyword = TakeUntil("=");
    if (!Take(fRest, '=')) return false;
    const std::string_view value = TakeUntil(";)");
    if (value.size() > kMaxValueLength) return false;

    if (keyword == "navn") {
        CurrentGroup().Names.emplace_back(value);
    } else if (keyword == "list") {
        AddList(value);
    } else if (keyword == "head") {
        if (fOpenGroup) RaiseMisplaced("'head' i subtotal");
        fCode.Head = value;
    } else if (keyword == "tot") {
        CurrentGroup().Total = value;
    } else if (keyword == "def") {
        fCode.Default = value;
    } else {
        return SetKeyParameter(keyword, value);
    }
    return true;
}

bool JCodeReader::SetKeyParameter(std::string_view keyword, std::string_view value) {
    VarKey& key = fCode.Key;
    if (keyword == "art") return SetKeyPart(key.Art, ArtIndex(value));
    if (keyword == "ej") return SetKeyPart(key.Ej, EjIndex(value));
    if (keyword == "vt") return SetKeyPart(key.Vt, VtIndex(value));
    if (keyword == "blt") return SetKeyPart(key.Blt, BltIndex(value));
    if (keyword == "pt") return SetKeyPart(key.Pt, PtIndex(value));
    if (keyword == "lmp") return SetKeyPart(key.Lmp, LmpIndex(value));
    if (keyword == "bt") return SetKeyPart(key.Bt, BtIndex(value));
    if (keyword != "ejnr") return false;
    key.EjNr = ParseInteger(value).value_or(kAnyEjNr);
    return key.EjNr >= kAnyEjNr;
}

void JCodeReader::AddList(std::string_view name) {
    const bool negate = name.starts_with('-');
    if (negate) name.remove_prefix(1);
    const auto texts = fContext.Documents().Source(kAllDocuments).TextList(name);
    if (!texts || texts->empty()) {
        RaiseTemplateError(fmt::format("Listen {} {}", name, texts ? "er tom" : "findes ikke"), kParametersTrace);
    }
    for (const std::string& text : *texts) CurrentGroup().Names.push_back(negate ? ToggleSign(text) : text);
}

}  // namespace

JCode ReadJCode(std::string_view& text, const TParserInfo& context) {
    const std::optional<std::string> codeText = TakeCode(text, context.Lead());
    std::optional<JCode> code = codeText ? JCodeReader(*codeText, context).ExtractVarParams() : std::nullopt;
    if (!code) {
        RaiseTemplateError(fmt::format("Ugyldigt format i parameterangivelse: {}", text), "TValue::ProcessJCode");
    }
    return std::move(*code);
}

}  // namespace tavolin
