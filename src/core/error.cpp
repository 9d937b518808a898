#include "core/error.h"

#include <array>

#include "core/encoding.h"

namespace tavolin {
namespace {

constexpr std::array<std::string_view, 80> kMessages = {
    "Ingen fejl",
    "Uspecificeret intern Tavolin programfejl",
    "Intern Tavolin programfejl: RAM-hukommelsen er opbrugt",
    "Intern Tavolin programfejl: Ugyldig navneparameter i formel",
    "Intern Tavolin programfejl: Ugyldig værdiparameter i formel"_dk,
    "Intern Tavolin programfejl: Fejl i regneudtryk",
    "Intern Tavolin programfejl: Forkert variabeltype i regneudtryk",
    "Intern Tavolin programfejl: Variabel ikke defineret",
    "Intern Tavolin programfejl: Variablen er allerede defineret",
    "Intern Tavolin programfejl: Udefineret term i regneudtryk",
    "Intern Tavolin programfejl: Aritmetisk fejl i regneudtryk",
    "Intern Tavolin programfejl: Ulovlig array operation",
    "Intern Tavolin programfejl: Uventet symbol under læsning fra scriptfil"_dk,
    "Intern Tavolin programfejl: Ulovlig værdi i 'Ident'"_dk,
    "Intern Tavolin programfejl: Ulovlig karakter i tekststreng",
    "Intern Tavolin programfejl: Uspecificeret script fejl",
    "Intern Tavolin programfejl: Dobbelt definition af objekt i Tavolin script",
    "Intern Tavolin programfejl: Et '@@' udtryk kunne ikke tolkes",
    "Intern Tavolin programfejl: Formel ikke tilladt her",
    "Intern Tavolin programfejl: Ugyldig 'select' kommando",
    "Intern Tavolin programfejl: Intet retur miljø for EndIf kommando"_dk,
    "Intern Tavolin programfejl: For mange karakterer til tekst streng",
    "Intern Tavolin programfejl: For mange variable i formelbase",
    "Fejl i Windows programresource",
    "Den angivne Tavolin procedure blev ikke fundet",
    "Den angivne form er ikke defineret",
    "Fejl under udskrivning",
    "Den angivne printer er ikke installeret på serveren"_dk,
    "Udskriften blev afbrudt af brugeren",
    "MS Word kunne ikke åbnes"_dk,
    "Fejl i kald af MS Word funktion",
    "Skabelonen for den angivne udskrift blev ikke fundet",
    "Mindst et dokument skal angives til denne udskrift",
    "Korrupt format i en dokumentskabelon",
    "Ulovligt kald af funktion",
    "Funktion kaldet med ugyldig parameter",
    "Formatfejl i dokumentfil eller forkert udgave",
    "Læsefejl fra disk"_dk,
    "Skrivefejl på disk"_dk,
    "Den angivne fil blev ikke fundet",
    "Dokumentet kan lukke",
    "Dokumentet kan ikke lukke",
    "Dokumentet er ændret efter at det blev åbnet"_dk,
    "Operationen annulleret af brugeren",
    "Microsoft COM kommunikationsfejl",
    "Der er ikke etableret forbindelse til serveren",
    "Intet dokument med det angivne sagsnummer er åbent"_dk,
    "Det angivne skatteår er ikke installeret"_dk,
    "Dokumentet har allerede indlæst en dokumentfil"_dk,
    "Dokumentet er åbnet til et andet skatteår end det angivne"_dk,
    "Dokumentet er åbnet til et andet sagsnummer end det angivne"_dk,
    "Det angivne dokument er allerede åbnet af brugeren"_dk,
    "Den angivne bruger blev ikke fundet",
    "Det angivne dokument er allerede åbnet af brugeren"_dk,
    "Funktionen kan ikke udføres, det angivne dokument har underdokumenter"_dk,
    "Læserettigheder nægtet: Dokumentet er låst af en anden bruger"_dk,
    "Skriverettigheder nægtet: Dokumentet er låst eller skrivebeskyttet af en anden bruger"_dk,
    "Eksklusive skriverettigheder nægtet: Andre brugere har skriverettigheder på dokumentet"_dk,
    "Eksklusiv adgang nægtet: Andre brugere har dokumentet åbent"_dk,
    "Interaktiv adgang nægtet: En anden bruger har dokumentet åbent interaktivt"_dk,
    "Læserettigheder på dokumentet kræves for denne operation"_dk,
    "Skriverettigheder på dokumentet kræves for denne operation"_dk,
    "Eksklusive skriverettigheder på dokumentet kræves for denne operation"_dk,
    "Eksklusiv adgang til dokumentet kræves for denne operation"_dk,
    "Interaktiv adgang til dokumentet er nødvendig for denne operation"_dk,
    "Den samme variabelinformation optræder to gange i variabelliste"_dk,
    "Der er ikke etableret forbindelse til noteserveren",
    "Uspecificeret fejl i noteserveren",
    "Denne funktion kan ikke bruges fra Morv Works",
    "Ingen variabelparametere defineret for denne variabel",
    "XML Tag definition ikke fundet",
    "XML Tag definition uden navn",
    "Uafsluttet XML Tag definition",
    "XML Tag uden lukkende </xx>",
    "Overlappende XML Tags",
    "XML Tag attribut mangler værdi"_dk,
    "Uafsluttet XML tekststreng",
    "Uventet XML Tag",
    "En XML Tag blev ikke fundet",
    "Den angivne periode dækkes ikke af dokumentet"_dk,
};

constexpr std::uint32_t kFailureBit = 0x80000000;
constexpr std::uint32_t kFirstCode = 0x00040200;
constexpr std::uint32_t kGeneralFailure = 0x80004005;

std::uint32_t CodeOf(Error index) {
    const std::uint32_t code = kFirstCode + static_cast<std::uint32_t>(index);
    switch (index) {
        case Error::None:
        case Error::CanClose: return 0;
        case Error::CannotClose: return 1;
        case Error::ProcedureNotFound:
        case Error::PrintCancelled:
        case Error::DocumentChanged:
        case Error::Cancelled:
        case Error::AlreadyOpen:
        case Error::NotAvailable:
        case Error::PeriodNotCovered: return code;
        default: return kFailureBit | code;
    }
}

}  // namespace

bool TErrorTable::Contains(Error index) {
    return static_cast<std::uint32_t>(index) < kMessages.size();
}

TErrorTable::Entry TErrorTable::GetError(Error index) {
    if (!Contains(index)) return {kGeneralFailure, "Ugyldig fejlkode"};
    return {CodeOf(index), kMessages[static_cast<std::size_t>(index)]};
}

std::string_view TErrorTable::Message(Error index) {
    return FindMessage(Contains(index) ? index : Error::Communication);
}

ETavoExcpt::ETavoExcpt(Error index, std::string_view message, std::string_view extraText, bool fatal)
    : std::runtime_error(std::string(message)), fIndex(index), fExtraText(extraText), fFatal(fatal) {}

}  // namespace tavolin
