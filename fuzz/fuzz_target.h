#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/messages.h"
#include "office/excel/xlsx/workbook_error.h"
#include "office/ooxml/package_error.h"

namespace tavolin {

/// One reader of files from outside, and what the program goes on to do with what it has read.
class FuzzTarget : private Messages {
public:
    /// Sound inputs, for the fuzzer to start from. `Read` accepts them all.
    virtual std::vector<std::string> Seeds() = 0;
    /// Throws one of the errors that `Accepts` knows when the input is refused.
    virtual void Read(std::string_view input) = 0;

private:
    Answer Show(const MessageBox&) override { return Answer::Ok; }
    void Beep() override {}

    ScopedMessageSink fUnseenMessages{*this};
};

/// Throws `std::invalid_argument` for an unknown name.
std::unique_ptr<FuzzTarget> MakeFuzzTarget(std::string_view name);

/// False when the step ends in an error that is written for the user. Any other exception is a fault, and passes.
template <typename Step>
bool Accepts(Step step) {
    try {
        step();
        return true;
    } catch (const ETavoExcpt&) {
    } catch (const PackageError&) {
    } catch (const WorkbookError&) {
    }
    return false;
}

/// Throws a failure as a refusal.
void Require(Error result);
/// Aborts, so that the fuzzer keeps the input, when a promise is broken.
void Check(bool kept, std::string_view promise);

std::unique_ptr<FuzzTarget> MakeScriptTarget();
std::unique_ptr<FuzzTarget> MakeVariableTableTarget();
std::unique_ptr<FuzzTarget> MakeParameterTreeTarget();
std::unique_ptr<FuzzTarget> MakeDocumentTarget();
std::unique_ptr<FuzzTarget> MakeTextImportTarget();
std::unique_ptr<FuzzTarget> MakeFormCodesTarget();
std::unique_ptr<FuzzTarget> MakeWordCodesTarget();
std::unique_ptr<FuzzTarget> MakeMetafileTarget();
std::unique_ptr<FuzzTarget> MakeXlsxTarget();
std::unique_ptr<FuzzTarget> MakeDocxTarget();

}  // namespace tavolin
