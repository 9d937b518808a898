#include "script/procedures/commands.h"

#include "core/number_text.h"
#include "script/document/document.h"

// Each command reads its operands and the end of its statement when it is constructed.

namespace tavolin {
namespace {

enum CommandLetter : Token {
    kReset = 'a',
    kSet,
    kInc,
    kDec,
    kIf,
    kCase,
    kElse,
    kEndIf,
    kEnable,
    kDisable,
    kExec,
    kReturn,
};

/// A command that does nothing in a branch that is not taken.
class ActingCommand : public EAction {
public:
    using EAction::EAction;

    void Execute(ProcedureRun& run) const final {
        if (!run.Frames.back().Skip) Act(run);
    }

protected:
    virtual void Act(ProcedureRun& run) const = 0;

    /// Reads a whole number that may be left out, and the end of the statement.
    std::optional<int> ReadLastNumber(std::string_view where) const {
        const TextOrIdent operand = Script().GetTextOrIdent(kCaptionCapacity);
        if (operand.Kind == token::kStatementEnd) return std::nullopt;
        if (operand.Kind != token::kNumericText && operand.Kind != token::kNumber) BuildErrorSymbol(where);
        const int number = operand.Kind == token::kNumber ? Script().GetNumber() : LeadingInteger(operand.Text);
        Script().Expect(token::kStatementEnd);
        return number;
    }

    /// Reads a symbol code and the end of the statement.
    Symbol ReadLastCode() const {
        const Symbol code = Script().ReadIdent();
        Script().Expect(token::kStatementEnd);
        return code;
    }
};

class EResetCmd : public ActingCommand {
public:
    explicit EResetCmd(EDocument& document) : ActingCommand(document, "ResetCmd") {
        constexpr int kUnusedNumbers = 2;
        EScript& script = Script();
        Token next = script.NextSymbol();
        if (next == token::kIdent) {
            fVariable = script.GetIdent();
            next = script.NextSymbol();
        }
        for (int i = 0; i < kUnusedNumbers && next == token::kNumber; ++i, next = script.NextSymbol()) {
            script.GetNumber();
        }
        Require(next, token::kStatementEnd, "EResetCmd::Build");
    }

private:
    void Act(ProcedureRun&) const override { Document().ResetVariable(fVariable); }

    Symbol fVariable = 0;
};

class ESetCmd : public ActingCommand {
public:
    explicit ESetCmd(EDocument& document)
        : ActingCommand(document, "SetCmd"),
          fVariable(Script().ReadIdent()),
          fFormula(Script().GetStr(token::kFormula, kFormulaCapacity)) {
        Script().Expect(token::kStatementEnd);
        if (fFormula.empty()) throw BuildAbandoned();
    }

private:
    void Act(ProcedureRun&) const override { Document().SetByFormula(fVariable, fFormula); }

    Symbol fVariable;
    std::string fFormula;
};

class EIncCmd : public ActingCommand {
public:
    EIncCmd(EDocument& document, bool decrement)
        : ActingCommand(document, "IncCmd"),
          fVariable(Script().ReadIdent()),
          fStep(ReadLastNumber("EIncCmd::Build").value_or(1) * (decrement ? -1.0L : 1.0L)) {}

private:
    void Act(ProcedureRun&) const override { Document().Increment(fVariable, fStep); }

    Symbol fVariable;
    long double fStep;
};

/// The Enable and the Disable command.
class EEnableCmd : public ActingCommand {
public:
    EEnableCmd(EDocument& document, bool enable)
        : ActingCommand(document, enable ? "EnableCmd" : "DisableCmd"), fItem(ReadLastCode()), fEnable(enable) {}

private:
    void Act(ProcedureRun&) const override { Document().SetMenuItemEnabled(fItem, fEnable); }

    Symbol fItem;
    bool fEnable;
};

class EExecCmd : public ActingCommand {
public:
    explicit EExecCmd(EDocument& document) : ActingCommand(document, "ExecCmd"), fProcedure(ReadLastCode()) {}

private:
    void Act(ProcedureRun&) const override { Document().RunProcedure(fProcedure); }

    Symbol fProcedure;
};

class EReturnCmd : public ActingCommand {
public:
    explicit EReturnCmd(EDocument& document)
        : ActingCommand(document, "ReturnCmd"),
          fValue(static_cast<ProcedureResult>(ReadLastNumber("EReturnCmd::Build").value_or(0))) {}

private:
    void Act(ProcedureRun& run) const override { run.Result = fValue; }

    ProcedureResult fValue;
};

class EIfCmd : public EAction {
public:
    explicit EIfCmd(EDocument& document)
        : EAction(document, "IfCmd"), fCondition(Script().GetTextOrIdent(kFormulaCapacity).Text) {
        Script().Expect(token::kStatementEnd);
        if (fCondition.empty()) BuildError(Error::Script, "Ingen 'If' betingelse", "EIfCmd::Build");
    }

    void Execute(ProcedureRun& run) const override {
        RunFrame frame;
        if (!run.Frames.back().Skip) frame.Value = EvaluateCondition();
        frame.Skip = !IsTrueText(frame.Value);
        run.Frames.push_back(std::move(frame));
    }

private:
    std::string EvaluateCondition() const {
        ReadResult<std::string> result = Document().Evaluate(fCondition);
        if (!result) Document().RaiseFormulaError(result.Index, 0, fCondition);
        return std::move(result.Value);
    }

    std::string fCondition;
};

/// The innermost level, or null when it lies in a branch that is not taken and so must go on skipping.
RunFrame* SwitchableFrame(ProcedureRun& run) {
    const std::size_t depth = run.Frames.size();
    return depth > 1 && run.Frames[depth - 2].Skip ? nullptr : &run.Frames.back();
}

class ECaseCmd : public EAction {
public:
    explicit ECaseCmd(EDocument& document) : EAction(document, "CaseCmd") {
        TextOrIdent operand = Script().GetTextOrIdent(kCaseCapacity);
        switch (operand.Kind) {
            case token::kNumericText:
            case token::kPlainText: fValue = std::move(operand.Text); break;
            case token::kNumber: fValue = std::to_string(static_cast<std::int16_t>(Script().GetNumber())); break;
            default: BuildErrorSymbol("ECaseCmd::Build");
        }
        Script().Expect(token::kStatementEnd);
    }

    void Execute(ProcedureRun& run) const override {
        RunFrame* frame = SwitchableFrame(run);
        if (!frame) return;
        frame->CaseMode = true;
        frame->Skip = frame->CaseMatched || frame->Value != fValue;
        if (!frame->Skip) frame->CaseMatched = true;
    }

private:
    std::string fValue;
};

class EElseCmd : public EAction {
public:
    explicit EElseCmd(EDocument& document) : EAction(document, "ElseCmd") { Script().Expect(token::kStatementEnd); }

    void Execute(ProcedureRun& run) const override {
        if (RunFrame* frame = SwitchableFrame(run)) frame->Skip = frame->CaseMode ? frame->CaseMatched : !frame->Skip;
    }
};

class EEndIfCmd : public EAction {
public:
    explicit EEndIfCmd(EDocument& document) : EAction(document, "EndIfCmd") { Script().Expect(token::kStatementEnd); }

    void Execute(ProcedureRun& run) const override {
        if (run.Frames.size() == 1) run.Procedure.ReportError(Error::UnmatchedEndIf, {}, "EEndIdCmd::Execute");
        run.Frames.pop_back();
    }
};

}  // namespace

std::unique_ptr<EAction> ReadCommand(EDocument& document) {
    switch (const Token letter = document.Script().NextSymbol()) {
        case kReset: return std::make_unique<EResetCmd>(document);
        case kSet: return std::make_unique<ESetCmd>(document);
        case kInc:
        case kDec: return std::make_unique<EIncCmd>(document, letter == kDec);
        case kIf: return std::make_unique<EIfCmd>(document);
        case kCase: return std::make_unique<ECaseCmd>(document);
        case kElse: return std::make_unique<EElseCmd>(document);
        case kEndIf: return std::make_unique<EEndIfCmd>(document);
        case kEnable:
        case kDisable: return std::make_unique<EEnableCmd>(document, letter == kEnable);
        case kExec: return std::make_unique<EExecCmd>(document);
        case kReturn: return std::make_unique<EReturnCmd>(document);
        default: return nullptr;
    }
}

}  // namespace tavolin
