#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tavolin {

class DocumentSource;

/// Whom a letter goes to. The number is also the audience of the letter's notes.
enum class Recipient { Person = 0, SlutKom = 2, None = 3 };

/// The letter numbers of a printout.
inline constexpr int kMainPersonLetter = 1;
inline constexpr int kSpouseLetter = 2;

/// The properties and businesses, numbered from 1, that one spouse has a part in.
struct Holdings {
    static constexpr int kCount = 4;

    std::array<bool, kCount> Properties{};
    std::array<bool, kCount> Businesses{};
};

/// What the letter codes know of a document's client and spouse.
class TLetterInfo {
public:
    /// Reads the household once. Raises when one of its variables is missing, when "P23.Ugift" is no whole number,
    /// and when a share or a business is no number.
    explicit TLetterInfo(DocumentSource& document);

    bool IsSingle() const { return fSingle; }
    const Holdings& MainPersonHoldings() const { return fMainPersonHoldings; }
    const Holdings& SpouseHoldings() const { return fSpouseHoldings; }

    /// Chooses the recipient, and starts the note report of a letter on this form.
    void SetRecipient(Recipient recipient, std::string_view formName);
    /// Whether the spouses have different addresses of the chosen kind, and so need a letter each.
    bool TwoLetters() const;
    /// The recipient's name and address for a letter number, with "\n" between the lines.
    /// Empty without a recipient, and when one of the variables is missing.
    std::string GetAddressLines(int letterNumber) const;

private:
    DocumentSource* fDocument;
    Recipient fRecipient = Recipient::None;
    bool fSingle;
    bool fCommonAddress;
    bool fCommonSlutKomAddress;
    Holdings fMainPersonHoldings;
    Holdings fSpouseHoldings;
};

}  // namespace tavolin
