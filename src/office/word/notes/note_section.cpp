#include "office/word/notes/note_section.h"

#include <algorithm>

#include "office/word/docx/insertion.h"
#include "office/word/fill_context.h"
#include "office/word/notes/note_table.h"
#include "office/word/template_reader.h"

namespace tavolin {

namespace {

bool IsNumbered(const TNoteInfo& note) {
    return note.Number != 0;
}

std::optional<WordDocument> ReadLogo(const std::filesystem::path& file, TemplateReader& templates) {
    try {
        return templates.Read(file);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace

void ProcessNotes(WordDocument& document, const std::filesystem::path& logoTemplate, TemplateReader& templates,
                  const FillContext& context) {
    if (std::ranges::none_of(context.Parser.Notes(), IsNumbered)) return;
    const PrintoutStatus& status = context.Status;
    status.SetProgressText(ProgressLine::Step, "Udskriver noter");
    status.RunStep("TWordPrintoutImpl::ProcessNotes", [&] {
        document.AppendPageBreak();
        if (const std::optional<WordDocument> logo = ReadLogo(logoTemplate, templates)) AppendDocument(document, *logo);
        for (const TNoteInfo& note : context.Parser.Notes()) {
            if (status.IsAborted()) return;
            if (!IsNumbered(note)) continue;
            status.SetProgressText(ProgressLine::Detail, "Note nr. " + std::to_string(note.Number));
            InsertNoteTable(document, note, context);
        }
    });
}

}  // namespace tavolin
