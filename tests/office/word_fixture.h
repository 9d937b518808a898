#pragma once

#include <gmock/gmock.h>

#include "core/encoding.h"
#include "document/periods/doc_array.h"
#include "office/word/document_maker.h"
#include "platform/qt_desktop.h"
#include "support/docx_builder.h"
#include "support/docx_checks.h"
#include "support/test_host.h"

// The fixture takes and gives UTF-8, so that the tests can be written in plain Danish.

namespace tavolin {

using testing::ElementsAre;
using testing::HasSubstr;

using Rows = std::vector<std::vector<std::string>>;

/// Fills the template of the print form "Rapport" from a calculation in which A is 1234,56 and B is 1000.
class WordFixture : public testing::Test {
protected:
    /// `moreYear` declares variables of a test's own.
    explicit WordFixture(std::string_view moreYear = {});

    /// Starts the calculation anew, with two periods.
    void SplitYear();
    void Set(std::string_view name, std::string_view value, int period = kAllDocuments);
    void AddNotes(std::string_view records);
    std::filesystem::path TemplateFile(const char* name) const;

    WordDocument Fill(const std::string& body, const std::string& styles = {});
    /// The `Outline` of the result, or the index and the message of the error.
    std::string Show(const std::string& body);
    std::string ShowTable(const Rows& rows) { return Show(TableXml(rows)); }

    TestHost fHost;
    std::unique_ptr<TTavoDoc> fDocument;
    WordRequest fRequest;
    QtDesktop fDesktop;
};

}  // namespace tavolin
