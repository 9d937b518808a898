#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "script/objects/object.h"

namespace tavolin {

class EAction;

/// What a procedure returns.
using ProcedureResult = std::int16_t;

/// A list of commands: one of the script's named procedures, or that of a menu item or a button.
class EProcedure : public EObject {
public:
    explicit EProcedure(EDocument& document, Symbol id = 0);
    ~EProcedure() override;

    void Build();

    /// Runs the commands, then evaluates the document's selects. The result is that of a Return command, or 0.
    ProcedureResult Run() const;

protected:
    /// Runs the document's procedure when the definition names one, and else its own commands.
    ProcedureResult RunNamedOrOwn() const;

private:
    virtual void BuildBox();
    Token ReadListHeads();
    void ReadCommands();

    std::vector<std::unique_ptr<EAction>> fCommands;
};

/// The procedure that starts a document or a form.
class EInitProc : public EProcedure {
public:
    using EProcedure::EProcedure;

    void Run() const { RunNamedOrOwn(); }
};

/// The procedure that accepts or rejects the value entered into a field.
class EExitProc : public EProcedure {
public:
    using EProcedure::EProcedure;

    /// The result 0 accepts. A result n leaves the decision to the n-th of the procedure's dialog boxes,
    /// and rejects when there is no such box.
    bool Run() const;

private:
    void BuildBox() override;

    std::vector<Symbol> fBoxes;
};

}  // namespace tavolin
