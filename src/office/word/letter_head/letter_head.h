#pragma once

#include <optional>
#include <string>

#include "office/word/letter_head/letter_head_texts.h"

namespace tavolin {

class TemplateReader;

/// What the letter-head of one document is filled with.
struct LetterHead {
    LetterHeadTexts Texts;
    /// Only a letter has one: the recipient's name and address, with "\n" between the lines.
    std::optional<std::string> Recipient;
};

/// Gives the last section of `document` the page size and margins that it will be printed with once `InsertHeadFoot`
/// has wrapped it into the letter-head, so that what is fitted to its page fits the printed one. It keeps its
/// orientation. Nothing without a letter-head file; failures are thrown as by `TemplateReader::Read`.
void TakePrintedPage(WordDocument& document, bool isLetter, const TPrintOptions& options, TemplateReader& templates);

/// Gives all sections of the filled-in document one header and footer, and then wraps it into the template of the
/// print language's address set: its letter-head for a letter, else its base template. `document` becomes that new
/// document, and handles into the old one are void. False, and no letter-head, without such a file.
/// Failures are thrown as by `TemplateReader::Read`, and never leave `document` a letter-head without its body.
bool InsertHeadFoot(WordDocument& document, const LetterHead& letterHead, const TPrintOptions& options,
                    TemplateReader& templates);

}  // namespace tavolin
