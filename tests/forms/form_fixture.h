#pragma once

#include <gmock/gmock.h>

#include "core/encoding.h"
#include "document/periods/doc_array.h"
#include "eval/parser_info.h"
#include "forms/fonts/fonts.h"
#include "forms/form.h"
#include "script/document/document_api.h"
#include "support/recorded_messages.h"
#include "support/recording_canvas.h"
#include "support/test_host.h"

namespace tavolin {

using testing::ElementsAre;
using testing::IsEmpty;

/// A document whose year a test writes itself. In the default fonts a character is 10 wide and 20 high.
class FormFixture : public testing::Test {
protected:
    /// `statements` must define the form "Hoved".
    void Start(std::string_view statements, const std::vector<std::string>& periodEnds = {}) {
        fDocument = fHost.emplace(std::string(kYearFrame).append(statements)).NewDocument(periodEnds);
    }

    TTavoForm& Open(FormKind kind = FormKind::Screen) {
        std::shared_ptr<TDocArray> documents = fDocument->CreateDocArray();
        const Symbol code = SymbolCode("Hoved");
        if (kind != FormKind::Print) {
            return fForm.emplace(*fDocument, fDocument->Script().NewForm(code), documents, fScreenFonts, kind);
        }
        fParser.emplace(*documents, fDocument->GetPrintOptions(), fOne, kFormLead, fOne, "");
        return fForm.emplace(*fDocument, fDocument->Script().NewPrintForm(code), documents, fScreenFonts, *fParser);
    }

    TTavoField& Field(std::string_view name) { return *fForm->FindFieldById(SymbolCode(name)); }
    std::string Get(std::string_view name) { return fDocument->GetVarValue(name).Value; }
    void Set(std::string_view name, std::string_view value) {
        ASSERT_EQ(fDocument->SetVarValue(name, value, {.Silent = true}), Error::None);
    }

    void PrintNotesFor(NoteAudience audience) {
        TPrintOptions options = fDocument->GetPrintOptions();
        options.NoteTarget = audience;
        fDocument->SetPrintOptions(options);
    }

    RecordedMessages fMessages;
    RecordingCanvas fCanvas;
    TFonts fScreenFonts{false};
    TFonts fPrintFonts{true};
    const int fOne = 1;
    std::optional<TestHost> fHost;
    std::unique_ptr<TTavoDoc> fDocument;
    std::optional<TParserInfo> fParser;
    std::optional<TTavoForm> fForm;
};

}  // namespace tavolin
