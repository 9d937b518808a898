#include "mkyear/calculation.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "core/date_value.h"
#include "core/mnemonics.h"
#include "core/symbol_code.h"
#include "core/text.h"
#include "mkyear/name_table.h"
#include "mkyear/source_reader.h"

namespace tavolin {
namespace {

using mkyear::SourceReader;

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        escaped += HasOwnMnemonic(character) ? '#' + std::string(CharMnemonic(character)) : std::string(1, character);
    }
    return escaped;
}

std::string ReadValueRecord(SourceReader& in) {
    const std::string code = SymbolBytes(SymbolCode(in.ReadWord()));
    in.Expect('=');
    return code + (in.SeesText() ? 'S' + Escaped(in.ReadString()) : 'N' + std::string(in.ReadDecimal())) + '\r';
}

TDateValue ReadDate(SourceReader& in) {
    const std::string_view text = in.ReadNumeral();
    const TDateValue date = TDateValue::Parse(text);
    if (!date.IsValid() || date.Format() != text) in.Fail("a date must exist, and be written dd.mm.yyyy");
    return date;
}

std::string ReadNoteText(SourceReader& in) {
    const std::string text = in.ReadString();
    if (text.find('\\') != std::string::npos || std::ranges::any_of(text, IsControl))
        in.Fail("a note's text cannot hold a backslash or a control character");
    return text;
}

std::string ReadNoteLine(SourceReader& in) {
    const std::string text = ReadNoteText(in);
    std::string amount(in.ReadDecimal());
    std::ranges::replace(amount, '.', ',');
    return fmt::format("LINE\t{}\t{}\t\t\t{}\n", text, amount, in.SeesName() ? in.ReadWord() : "00");
}

std::string ReadNote(SourceReader& in) {
    const std::string_view name = in.ReadWord();
    const std::string danish = ReadNoteText(in);
    std::string records = fmt::format("NOTE\t{}\tCIT\t{}\t{}\n", name, danish, in.SeesText() ? ReadNoteText(in) : "");
    if (in.Sees('{')) in.ReadEntries('{', '}', [&] { records += ReadNoteLine(in); });
    return records;
}

class Calculation {
public:
    void ReadStatement(SourceReader& in) {
        if (in.Accept("period"))
            fPeriods.push_back({{ReadDate(in), ReadDate(in)}, {}});
        else if (in.Accept("note"))
            fNotes += ReadNote(in);
        else
            (fPeriods.empty() ? fCommonValues : fPeriods.back().Values) += ReadValueRecord(in);
    }

    std::string Bytes() const {
        const std::string parts = fPeriods.empty() ? Part({}) : PeriodParts();
        return fNotes.empty() ? parts : parts + "@NOTES 1\n" + fNotes + "@ENDNOTES\n";
    }

private:
    struct Period {
        DateRange Dates;
        std::string Values;
    };

    std::string Part(const std::string& ownValues) const {
        return "0\n@SFB\r" + fCommonValues + ownValues + "@EFB\r@EOF\n";
    }

    std::string PeriodParts() const {
        std::string table = fmt::format("Perioder:{:03};", fPeriods.size());
        std::string parts;
        int number = 0;
        for (const Period& period : fPeriods) {
            table += fmt::format("Periode{:03}:{};", ++number, FormatPeriodText(period.Dates));
            parts += Part(period.Values);
        }
        return table + parts;
    }

    std::string fCommonValues;
    std::vector<Period> fPeriods;
    std::string fNotes;
};

}  // namespace

std::string CompileCalculation(const YearSource& source) {
    mkyear::NameTable names;
    SourceReader in(source, names);
    Calculation calculation;
    while (in.NextStatement()) {
        calculation.ReadStatement(in);
        in.ExpectStatementEnd();
    }
    return calculation.Bytes();
}

}  // namespace tavolin
