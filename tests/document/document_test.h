#pragma once

#include <gmock/gmock.h>

#include "core/encoding.h"
#include "document/document_notes.h"
#include "document/file/saving.h"
#include "script/document/document_api.h"
#include "support/errors.h"
#include "support/recorded_messages.h"
#include "support/test_files.h"
#include "support/test_host.h"

namespace tavolin {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

inline const std::vector<std::string> kHalves = {"30.06.2023"};

inline DateRange Days(std::string_view start, std::string_view end) {
    return {TDateValue::Parse(start), TDateValue::Parse(end)};
}

/// A plain document of the small year, which a test may replace.
class DocumentTest : public testing::Test {
protected:
    explicit DocumentTest(const std::string& yearText = SmallYear()) : fHost(yearText) {}

    /// The note server has one store, so the former document must go first.
    void Renew(const std::vector<std::string>& periodEnds = {}) {
        fDocument.reset();
        fDocument = Host().NewDocument(periodEnds);
    }
    void Reopen(const std::filesystem::path& file) {
        fDocument.reset();
        fDocument = Host().OpenDocument(file);
    }
    /// Later documents belong to an installation that has none.
    void LoseNoteServer() { fHostWithoutNotes.emplace().RemoveNoteServer(); }
    TestHost& Host() { return fHostWithoutNotes ? *fHostWithoutNotes : fHost; }
    void SaveUnder(const std::filesystem::path& file) {
        View().FileNameToSave = file;
        ASSERT_TRUE(SaveAs(*fDocument));
    }

    void Set(std::string_view name, std::string_view value) {
        ASSERT_EQ(fDocument->SetVarValue(name, value), Error::None) << name;
    }
    std::string Get(std::string_view name) { return fDocument->GetVarValue(name).Value; }
    /// The value in each period, with "|" between them.
    std::string InPeriods(std::string_view name) {
        std::string values;
        for (TTavoDoc* period : fDocument->Periods()) values += "|" + period->GetVarValue(name).Value;
        return values.substr(1);
    }
    std::string NoteText(std::string_view name) {
        return fDocument->RunningNotes()->GetNoteTextStr(name, note_api::Language::Danish);
    }
    FakeView& View() { return FakeViewOf(*fDocument); }

    RecordedMessages fMessages;
    TestHost fHost;
    std::optional<TestHost> fHostWithoutNotes;
    std::unique_ptr<TTavoDoc> fDocument = fHost.NewDocument();
    const std::filesystem::path fFile = fHost.StartFolder() / "Hansen.tvk";
};

}  // namespace tavolin
