#include "script/document/script_loader.h"

#include "core/encoding.h"
#include "script/document/document.h"

// A script has headers, then the sections that define variables, then those of objects, and last the form directory.

namespace tavolin {
namespace {

/// The directory counts in units of 16 bytes, so its 16-bit numbers start over after each mebibyte.
constexpr std::int64_t kDirectoryUnit = 16;
constexpr std::int64_t kDirectorySpan = kDirectoryUnit << 16;

class ScriptLoader {
public:
    explicit ScriptLoader(EDocument& document)
        : fDocument(document), fScript(document.Script()), fObjects(document.Objects()) {}

    void Load();

private:
    void ReadSection(Token kind);
    void StartFromShared();
    void EndDefinePhase(std::int64_t objectsPos);
    void ReadFormDirectory(int count);

    template <typename ReadEntry>
    void ReadEntries(Token introducer, ReadEntry readEntry);
    template <typename Object>
    void ReadObjects(Token kind, EObjectArray<Object>& array);
    template <typename Procedure>
    void ReadOnlyProcedure(Token kind, std::unique_ptr<Procedure>& procedure, std::string_view twiceText);

    void ReadAssignment();
    void ReadDefinition();
    std::uint8_t ReadConstantOptions();
    std::uint8_t ReadFormulaOptions();
    std::uint8_t ReadDecimals() { return static_cast<std::uint8_t>(fScript.GetByte() - '0'); }
    template <typename Operation>
    void WithPosition(Operation operation);

    [[noreturn]] void Fail(std::string_view text) const { fScript.FormatError(Error::Script, text, kDocumentBuild); }

    EDocument& fDocument;
    EScript& fScript;
    ScriptObjects& fObjects;
    /// Null unless the document starts from definitions compiled before.
    const std::shared_ptr<const ScriptDefinitions> fShared = fDocument.Definitions();
    bool fStarted = false;
    bool fDefinePhase = true;
};

bool DefinesVariables(Token kind) {
    return kind == token::kAssignment || kind == token::kVariable;
}

void ScriptLoader::Load() {
    fDocument.FormulaBase().BeginDeferred();
    fScript.Seek(0);
    for (;;) {
        const std::int64_t sectionPos = fScript.Tell();
        const Token next = fScript.NextSymbol();
        if (next == token::kHeader) {
            fScript.GetNumber();
            fObjects.ScriptCode = fScript.ReadIdent();
            continue;
        }
        if (next == token::kScriptEnd) {
            fScript.SetSection(object_kind::kForm);
            Fail(fDefinePhase ? "'Define sektion' mangler" : "'Form sektion' mangler");
        }
        if (next != token::kSection) Fail("Uvented sektion");

        const Token kind = fScript.NextSymbol();
        fScript.SetSection(kind);
        const int count = fScript.GetNumber();
        if (fDefinePhase && fShared && !fStarted) {
            StartFromShared();
            if (sectionPos != fShared->ObjectsPos) {
                fScript.Seek(fShared->ObjectsPos);
                continue;
            }
        }
        if (fDefinePhase && !DefinesVariables(kind)) EndDefinePhase(sectionPos);
        if (kind == object_kind::kForm) return ReadFormDirectory(count);
        if (kind == token::kVariable) fDocument.FormulaBase().Reserve(count);
        ReadSection(kind);
    }
}

/// The definitions are the same in every document of the script, so they are compiled once.
void ScriptLoader::StartFromShared() {
    fDocument.FormulaBase().StartFrom(*fShared->Variables);
    fObjects.ResetPos = fShared->ResetPos;
    fStarted = true;
}

void ScriptLoader::EndDefinePhase(std::int64_t objectsPos) {
    EFormulaBase& variables = fDocument.FormulaBase();
    if (!fStarted) {
        if (const Error error = variables.Build(); error != Error::None) {
            fScript.FormatError(error, variables.TraceErrors(), kDocumentBuild);
        }
        if (fDocument.KeepsDefinitions()) {
            fDocument.SetDefinitions(std::make_shared<const ScriptDefinitions>(
                ScriptDefinitions{variables.ShareDefinitions(), fObjects.ResetPos, objectsPos}));
        }
    }
    fObjects.Settings = ReadFixedSettings(fDocument);
    fDefinePhase = false;
}

void ScriptLoader::ReadSection(Token kind) {
    using namespace object_kind;
    if (DefinesVariables(kind) && !fDefinePhase) Fail("'Build' fase fejl");
    switch (kind) {
        case token::kAssignment: return ReadEntries(kind, [this] { ReadAssignment(); });
        case token::kVariable:
            if (fObjects.ResetPos == 0) fObjects.ResetPos = fScript.Tell();
            return ReadEntries(kind, [this] { ReadDefinition(); });
        case kInitProc: return ReadOnlyProcedure(kind, fObjects.InitProc, "To definitioner af 'initProc'");
        case kExitProc: return ReadOnlyProcedure(kind, fObjects.ExitProc, "To definitioner af 'exitProc'");
        case kProcedure: return ReadObjects(kind, fObjects.Procedures);
        case kTextList: return ReadObjects(kind, fObjects.TextLists);
        case kMenuList: return ReadObjects(kind, fObjects.MenuLists);
        case kNameList: return ReadObjects(kind, fObjects.NameLists);
        case kMenuItem: return ReadObjects(kind, fObjects.MenuItems);
        case kMenu: return ReadObjects(kind, fObjects.Menus);
        case kButton: return ReadObjects(kind, fObjects.Buttons);
        case kDialogBox: return ReadObjects(kind, fObjects.DialogBoxes);
        default: fScript.FormatError(Error::UnexpectedSymbol, {}, kDocumentBuild);
    }
}

template <typename ReadEntry>
void ScriptLoader::ReadEntries(Token introducer, ReadEntry readEntry) {
    for (;;) {
        const Token next = fScript.NextSymbol();
        fScript.SetSection(next);
        if (next == token::kSectionEnd) return;
        if (next != introducer) fScript.ExpectedSymbolError(token::kSectionEnd, kDocumentBuild);
        readEntry();
    }
}

template <typename Object>
void ScriptLoader::ReadObjects(Token kind, EObjectArray<Object>& array) {
    ReadEntries(token::kObject, [&] {
        fScript.Expect(kind);
        if (array.GetCount() >= kMaxArrayItems) fScript.OutOfMemoryError(kDocumentBuild);
        auto object = std::make_unique<Object>(fDocument);
        object->Build();
        array.Add(std::move(object));
    });
}

template <typename Procedure>
void ScriptLoader::ReadOnlyProcedure(Token kind, std::unique_ptr<Procedure>& procedure, std::string_view twiceText) {
    ReadEntries(token::kObject, [&] {
        fScript.Expect(kind);
        if (procedure) fScript.FormatError(Error::DoubleDefinition, twiceText, kDocumentBuild);
        procedure = std::make_unique<Procedure>(fDocument);
        procedure->Build();
    });
}

/// What the formula engine refuses becomes a format error, which says where in the script it stands.
template <typename Operation>
void ScriptLoader::WithPosition(Operation operation) {
    try {
        operation();
    } catch (const ETavoExcpt& failure) {
        fScript.FormatError(failure.Index(), failure.Message(), kDocumentBuild);
    }
}

void ScriptLoader::ReadAssignment() {
    const Symbol code = fScript.ReadIdent();
    const TextOrIdent value = fScript.GetTextOrIdent(kFormulaCapacity);
    if (value.Kind != token::kNumericText && value.Kind != token::kQuotedText) Fail("Ulovlig variabel type");
    fScript.Expect(token::kDefinitionEnd);
    WithPosition([&] { fDocument.SetByFormula(code, value.Text); });
}

void ScriptLoader::ReadDefinition() {
    const Symbol code = fScript.ReadIdent();
    const Token kind = fScript.NextSymbol();
    if (kind == token::kIdent) {
        fScript.GetIdent();
        fScript.Expect(token::kDefinitionEnd);
        EFormula::Alias();
    }
    if (!token::StartsText(kind) || kind == token::kPlainText) Fail("Ulovlig værdi type"_dk);
    const std::string text = fScript.GetStr(kFormulaCapacity);
    const std::uint8_t decimals = kind == token::kFormula ? ReadFormulaOptions() : ReadConstantOptions();
    WithPosition([&] { fDocument.Define(code, text, decimals); });
}

/// Gives the decimals; a width has no effect.
std::uint8_t ScriptLoader::ReadConstantOptions() {
    std::uint8_t decimals = 0;
    for (;;) {
        switch (fScript.NextSymbol()) {
            case token::kDefinitionEnd: return decimals;
            case token::kNumber: fScript.GetNumber(); break;
            case token::kByte: decimals = ReadDecimals(); break;
            default: Fail("Ulovlig værdi type"_dk);
        }
    }
}

std::uint8_t ScriptLoader::ReadFormulaOptions() {
    const Token next = fScript.NextSymbol();
    if (next == token::kDefinitionEnd) return 0;
    if (next != token::kByte) fScript.ExpectedSymbolError(token::kDefinitionEnd);
    const std::uint8_t decimals = ReadDecimals();
    fScript.Expect(token::kDefinitionEnd);
    return decimals;
}

/// The directory gives a position before each form's code, and that of the name table after the last.
void ScriptLoader::ReadFormDirectory(int count) {
    std::int64_t base = fScript.Tell();
    std::int64_t position = base;
    const auto readPosition = [&] {
        const std::int64_t offset = kDirectoryUnit * fScript.GetNumber();
        if (base + offset < position) base += kDirectorySpan;
        position = base + offset;
    };
    readPosition();
    for (; count > 0; --count) {
        fObjects.FormDirectory.try_emplace(fScript.ReadIdent(), position);
        readPosition();
    }
    fScript.SetNameTable(position);
}

}  // namespace

void LoadScript(EDocument& document) {
    ScriptLoader(document).Load();
}

}  // namespace tavolin
