#include "config/offices/addresses.h"

#include <algorithm>
#include <array>

#include "config/parameter_file.h"
#include "core/files/paths.h"
#include "core/files/system_file.h"
#include "core/number_text.h"
#include "core/text.h"
#include "core/text_scan.h"

namespace tavolin {
namespace {

struct OfficeKey {
    std::string_view Name;
    std::string Office::* Field;

    void Store(Office& office, std::string_view value) const {
        office.*Field = Field == &Office::Name ? std::string(value) : ConvertLineBreaks(value);
    }
};

constexpr std::array<OfficeKey, 4> kOfficeKeys{{{"OffName", &Office::Name},
                                                {"Off1Addr", &Office::Address1},
                                                {"Off2Addr", &Office::Address2},
                                                {"Off3Addr", &Office::Address3}}};

/// Makes room for the office with that number; null when the text is no office number.
Office* OfficeNumbered(std::vector<Office>& offices, std::string_view numberText) {
    const int number = ParseInteger(numberText).value_or(0);
    if (number < 1 || number > TAddresses::kMaxOffice) return nullptr;
    if (number > std::ssize(offices)) offices.resize(number);
    return &offices[number - 1];
}

/// Address files come both in Windows-1252 and in UTF-8, and with either kind of line end.
std::string DecodeAddressFile(std::string_view bytes) {
    constexpr char kUtf8LatinLead = '\xC3';
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text += bytes[i] == kUtf8LatinLead && i + 1 < bytes.size() ? Utf8LatinChar(bytes[++i]) : bytes[i];
    }
    return ReplaceAll(text, "\r\n", "\n");
}

void StoreElement(TAddresses& set, std::string_view tag, std::string_view value) {
    if (tag.starts_with('/')) return;
    const auto holds = [&](std::string_view keyword) { return tag.find(keyword) != std::string_view::npos; };
    if (holds("Brand9")) {
        set.Brand = value;
        return;
    }
    const auto key = std::ranges::find_if(kOfficeKeys, holds, &OfficeKey::Name);
    if (key == kOfficeKeys.end()) return;
    std::string_view rest = tag.substr(key->Name.size());
    if (Office* office = OfficeNumbered(set.Offices, TakeDigits(rest))) {
        key->Store(*office, value);
    }
}

Error LoadLanguage(TAddresses& set, const TTavoParamNode& language, const ProgramFolder& folder) {
    const TTavoParamNode* defaultForeign = language.FindNode("DefaultFremmedSprog");
    const TTavoParamNode* external = language.FindNode("EksternAdresseFil");
    const TTavoParamNode* fileName = language.FindNode("AdresseFilNavn");
    const TTavoParamNode* offices = language.FindNode("Kontorer");
    const TTavoParamNode* base = language.FindNode("BasisSkabelon");
    const TTavoParamNode* letterHead = language.FindNode("BrevhovedSkabelon");
    if (!defaultForeign || !external || !fileName || !offices || !base || !letterHead) return Error::TagNotFound;

    set.Language = language.Name();
    set.BaseTemplate = folder.AsGivenOrInSubFolder(SubFolder::Templates, base->Value());
    set.LetterHeadTemplate = folder.AsGivenOrInSubFolder(SubFolder::Templates, letterHead->Value());
    set.DefaultForeign = defaultForeign->Value() != "0";
    if (external->Value() == "0") return set.LoadFromNode(*offices);
    return set.LoadFromFile(folder.AsGivenOrInSubFolder(SubFolder::Addresses, fileName->Value()));
}

}  // namespace

Error TAddresses::LoadFromFile(const std::filesystem::path& fileName) {
    Offices.clear();
    if (!FileExists(fileName)) return Error::FileNotFound;
    const std::optional<std::string> bytes = ReadWholeFile(fileName);
    if (!bytes) return Error::Read;

    // An element runs from one "<" to the next, so what precedes the first and follows the last is none.
    const std::string text = DecodeAddressFile(*bytes);
    const std::vector<std::string_view> elements = Split(text, '<');
    for (std::size_t i = 1; i + 1 < elements.size(); ++i) {
        const std::size_t tagEnd = elements[i].find('>');
        if (tagEnd == std::string_view::npos) continue;
        StoreElement(*this, elements[i].substr(0, tagEnd), elements[i].substr(tagEnd + 1));
    }
    return Error::None;
}

Error TAddresses::LoadFromNode(const TTavoParamNode& offices) {
    Offices.clear();
    for (const auto& element : offices.Children()) {
        Office* office = OfficeNumbered(Offices, element->Name());
        if (!office) return Error::UnexpectedTag;
        for (const auto& text : element->Children()) {
            const auto key = std::ranges::find(kOfficeKeys, text->Name(), &OfficeKey::Name);
            if (key == kOfficeKeys.end()) return Error::UnexpectedTag;
            key->Store(*office, text->Value());
        }
    }
    return Error::None;
}

Error TAddressCollection::Build(const TTavoParamFile& parameters) {
    fSets.clear();
    const TTavoParamNode* languages = parameters.FindNode({"Adresser"});
    if (!languages) return Error::UnexpectedTag;
    for (const auto& language : languages->Children()) {
        TAddresses set;
        if (const Error error = LoadLanguage(set, *language, parameters.Folder()); error != Error::None) return error;
        fSets.push_back(std::move(set));
    }
    return Error::None;
}

}  // namespace tavolin
