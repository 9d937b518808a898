#include "config/variables/var_list.h"
#include "config/variables/var_table.h"
#include "fuzz_target.h"
#include "mkyear/compile_year.h"
#include "small_case.h"

namespace tavolin {
namespace {

class VariableTableTarget final : public FuzzTarget {
public:
    std::vector<std::string> Seeds() override {
        return {CompileYear(SmallYearWithReport()).VariableTable, CompileYear(kYearFrame).VariableTable};
    }

    void Read(std::string_view input) override {
        const TVarList table(std::make_shared<VarTable>(std::string(input)), nullptr);
        for (const VarInfo& record : table.Records()) {
            Check(table.FindByName(record.Name) != nullptr, "a record is found by its name");
            table.FindByKey(record.Key);
            table.FindMatches(record.Key);
        }

        fHost.Installation.WriteFile("Data/Vartabel.bin", input);
        const std::unique_ptr<TTavoDoc> document = fHost.NewDocument({"30.06.2023"});
        for (const VarInfo& record : table.Records()) {
            static_cast<void>(document->SetVarValueByKey(record.Key, "100"));
            static_cast<void>(document->GetVarValueByKey(record.Key));
        }
        UseSmallCase(*document);
    }

private:
    SmallCaseHost fHost;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeVariableTableTarget() {
    return std::make_unique<VariableTableTarget>();
}

}  // namespace tavolin
