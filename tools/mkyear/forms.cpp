#include "mkyear/forms.h"

#include <array>
#include <vector>

#include "mkyear/compile_year.h"
#include "mkyear/options.h"
#include "mkyear/procedures.h"
#include "mkyear/variables.h"

namespace tavolin::mkyear {
namespace {

constexpr std::size_t kMaxLine = 256;
constexpr std::size_t kMaxLegalValue = 80;
constexpr std::string_view kFormatCharacters = "*NTDY-0123ABFQUHIJK";

constexpr char kConditionLetter = 'n';
constexpr Keyword kLineStatements[] = {{"nodots", 'm'}, {"if", kConditionLetter}, {"endif", 'o'}};

/// The directory gives positions in units of this many bytes, and only their low 16 bits.
constexpr std::size_t kPositionUnit = 16;
constexpr std::size_t kMaxFormSize = kMaxNumber * kPositionUnit;
constexpr std::size_t kOperandSize = 5;

/// One entry without quotes makes the whole list numeric.
Tokens ReadLegalValues(SourceReader& in) {
    std::vector<std::string> values;
    Token kind = Token::PlainText;
    in.ReadEntries('(', ')', [&] {
        if (!in.SeesText()) kind = Token::NumericText;
        values.push_back(in.SeesText() ? in.ReadString() : std::string(in.ReadNumeral()));
    });
    Entries entries;
    for (const std::string& value : values) entries.Add() << in.Checked(Text(kind, value), kMaxLegalValue);
    return entries.AsList(static_cast<char>(Option::Legal));
}

Tokens ReadLegal(SourceReader& in) {
    if (in.Accept("choices")) return {};
    return in.Sees('(') ? ReadLegalValues(in) : Reference(Kind::TextList, in.ReadName());
}

Tokens ReadFormat(SourceReader& in) {
    Tokens out;
    for (const char character : in.ReadString()) {
        if (kFormatCharacters.find(character) == std::string_view::npos)
            in.Fail(std::string("'") + character + "' is not a format character");
        out << Byte{character};
    }
    return out;
}

Tokens ReadField(SourceReader& in, Number line) {
    const Code variable = in.ReadName();
    const Number column = in.ReadNumber();
    const Number width = in.ReadNumber();
    Tokens options;
    for (;;) {
        if (in.Accept("line"))
            line = in.ReadNumber();
        else if (in.Accept("format"))
            options << Option::Format << ReadFormat(in) << Token::OptionEnd;
        else if (in.Accept("legal"))
            options << Option::Legal << ReadLegal(in) << Token::OptionEnd;
        else if (in.Accept("choices"))
            options << Option::Choices << Reference(Kind::TextList, in.ReadName()) << Token::OptionEnd;
        else if (in.Accept("style"))
            options << ReadColors(in);
        else if (!AcceptSelect(in, options) && !AcceptCaption(in, options))
            break;
    }
    if (in.Accept("exit")) options << ReadAttachedProcedure(in, Kind::ExitProcedure);
    return Tokens() << Token::Object << Kind::Field << variable << column << line << width << options << Token::End;
}

/// The parts of a form, which the source mixes and the script keeps apart.
class FormParts {
public:
    void ReadHead(SourceReader& in) {
        for (;;) {
            if (in.Accept("at"))
                fCorners = {in.ReadNumber(), in.ReadNumber(), in.ReadNumber(), in.ReadNumber()};
            else if (in.Accept("size"))
                fSize = {in.ReadNumber(), in.ReadNumber()};
            else if (!AcceptCaption(in, fOptions) && !AcceptMenuLine(in, fOptions) &&
                     !AcceptLook(in, fOptions, fLeftMargin))
                break;
        }
    }

    void ReadEntry(SourceReader& in) {
        if (in.SeesText())
            fLines.Add() << in.ReadText(kMaxLine - fLeftMargin);
        else if (in.Accept("field"))
            fFields.Add() << ReadField(in, Number{fLines.Count()});
        else if (in.Accept("init"))
            fOptions << ReadAttachedProcedure(in, Kind::InitProcedure);
        else if (in.Accept("exit"))
            fOptions << ReadAttachedProcedure(in, Kind::ExitProcedure);
        else if (const auto letter = in.AcceptOneOf(kLineStatements))
            ReadLineStatement(in, *letter);
        else
            in.FailExpected("a line, a field or a statement of a form");
    }

    Tokens Body() const {
        Tokens out;
        for (const Number corner : fCorners) out << corner;
        return out << fSize[0] << fSize[1] << fOptions << fFields.AsList(Kind::Field) << fLines.AsList(kLineList);
    }

private:
    void ReadLineStatement(SourceReader& in, char letter) {
        Tokens& out = fLines.Uncounted() << Token::Statement << letter;
        if (letter == kConditionLetter) out << ReadFormula(in);
        out << Token::StatementEnd;
    }

    std::array<Number, 4> fCorners{};
    std::array<Number, 2> fSize{};
    std::size_t fLeftMargin = 0;
    Tokens fOptions;
    Entries fFields;
    Entries fLines;
};

}  // namespace

Form ReadForm(SourceReader& in) {
    Form form{in.ReadName(), {}};
    FormParts parts;
    parts.ReadHead(in);
    in.ReadEntries('{', '}', [&] { parts.ReadEntry(in); });
    form.Definition << Token::Object << Kind::Form << form.Name << parts.Body() << Token::End;
    if (form.Definition.Bytes().size() > kMaxFormSize) in.Fail("the form is too large for the form directory");
    return form;
}

Tokens FormSection(std::span<const Form> forms) {
    if (forms.size() > kMaxNumber) throw YearSourceError("there are too many forms for the form directory");
    const std::size_t directorySize = kOperandSize * (2 * forms.size() + 1);

    Tokens definitions;
    const auto nextPosition = [&] {
        while ((directorySize + definitions.Bytes().size()) % kPositionUnit != 0) definitions << '\n';
        return Number{((directorySize + definitions.Bytes().size()) / kPositionUnit) & kMaxNumber};
    };

    Tokens out;
    out << Token::Section << Kind::Form << Number{forms.size()} << nextPosition();
    for (const Form& form : forms) {
        definitions << form.Definition;
        out << form.Name << nextPosition();
    }
    return out << definitions;
}

}  // namespace tavolin::mkyear
