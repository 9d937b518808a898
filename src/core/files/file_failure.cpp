#include "core/files/file_failure.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fmt/core.h>

#include "core/encoding.h"
#include "core/files/paths.h"

namespace tavolin {
namespace {

struct Reason {
    int SystemError;
    std::string_view Writing;
    /// Empty where the words for writing fit reading as well.
    std::string_view Reading;
};

/// What open, read, write, rename and fsync can give for a file, its folder or its disk. Left out are only the causes
/// that a fault of the program gives, such as a closed descriptor or a bad address: those are shown with their code.
constexpr std::array kReasons{
    Reason{EACCES, "Filen eller dens mappe er skrivebeskyttet", "Der er ikke adgang til filen eller dens mappe"},
    Reason{EPERM, "Filen eller dens mappe er skrivebeskyttet", "Der er ikke adgang til filen eller dens mappe"},
    Reason{EROFS, "Drevet er skrivebeskyttet", {}},
    Reason{ENOENT, "Mappen findes ikke", "Filen findes ikke"},
    Reason{ENOSPC, "Disken er fuld", {}},
    Reason{EDQUOT, "Din plads på disken er brugt op"_dk, {}},
    Reason{EFBIG, "Filen bliver for stor til disken", "Filen er for stor"},
    Reason{EOVERFLOW, "Filen er for stor", {}},
    Reason{ENOTDIR, "En del af stien er en fil og ikke en mappe", {}},
    Reason{EISDIR, "Navnet er en mappe og ikke en fil", {}},
    Reason{ENAMETOOLONG, "Navnet er for langt", {}},
    Reason{ELOOP, "Stien går gennem for mange genveje (symbolske links)"_dk, {}},
    Reason{EEXIST, "Navnet er allerede i brug", {}},
    Reason{ENOTEMPTY, "Navnet er en mappe, som ikke er tom", {}},
    Reason{EMLINK, "Mappen kan ikke rumme flere navne", {}},
    Reason{EXDEV, "Filen og mappen ligger på hvert sit drev"_dk, {}},
    Reason{EINVAL, "Drevet kan ikke bruge navnet, eller filen er ikke en almindelig fil", {}},
    Reason{EIO, "Disken meldte fejl under skrivningen", "Disken meldte fejl under læsningen"_dk},
    Reason{ETXTBSY, "Filen bruges af et kørende program"_dk, {}},
    Reason{EBUSY, "Filen eller drevet er i brug", {}},
    Reason{EAGAIN, "Filen er låst eller optaget af et andet program"_dk, {}},
    Reason{EINTR, "Handlingen blev afbrudt", {}},
    Reason{EMFILE, "Der er åbnet for mange filer"_dk, {}},
    Reason{ENFILE, "Der er åbnet for mange filer"_dk, {}},
    Reason{ENOMEM, "Der er ikke hukommelse nok", {}},
    Reason{ENXIO, "Drevet eller enheden findes ikke", {}},
    Reason{ENOMEDIUM, "Der er ingen disk i drevet", {}},
    Reason{ENODEV, "Drevet eller enheden findes ikke", {}},
    Reason{EOPNOTSUPP, "Drevet kan ikke udføre handlingen"_dk, {}},
    Reason{ESTALE, "Filen er ikke længere tilgængelig på netværksdrevet"_dk, {}},
    Reason{ETIMEDOUT, "Netværksdrevet svarer ikke"_dk, {}},
    Reason{EHOSTDOWN, "Netværksdrevet svarer ikke"_dk, {}},
    Reason{EHOSTUNREACH, "Netværksdrevet svarer ikke"_dk, {}},
    Reason{ENETDOWN, "Forbindelsen til netværksdrevet er afbrudt"_dk, {}},
    Reason{ENETUNREACH, "Forbindelsen til netværksdrevet er afbrudt"_dk, {}},
    Reason{ECONNRESET, "Forbindelsen til netværksdrevet er afbrudt"_dk, {}},
    Reason{ECONNABORTED, "Forbindelsen til netværksdrevet er afbrudt"_dk, {}},
    Reason{ENOTCONN, "Forbindelsen til netværksdrevet er afbrudt"_dk, {}},
    Reason{EREMOTEIO, "Netværksdrevet meldte fejl"_dk, {}},
};

const Reason* FindReason(int systemError) {
    for (const Reason& reason : kReasons) {
        if (reason.SystemError == systemError) return &reason;
    }
    return nullptr;
}

std::string OrSystemWords(std::string reason, int systemError) {
    return reason.empty() ? FromUtf8(std::system_category().message(systemError)) : reason;
}

/// Why a file could not be written, in the user's words; empty for a cause that only a fault of the program gives.
std::string WriteFailureReason(int systemError) {
    const Reason* reason = FindReason(systemError);
    return reason ? std::string(reason->Writing) : std::string();
}

/// Why a file could not be read, in the user's words; empty for a cause that only a fault of the program gives.
std::string ReadFailureReason(int systemError) {
    const Reason* reason = FindReason(systemError);
    if (!reason) return {};
    return std::string(reason->Reading.empty() ? reason->Writing : reason->Reading);
}

}  // namespace

std::string WriteFailureWords(int systemError) {
    return OrSystemWords(WriteFailureReason(systemError), systemError);
}

std::string ReadFailureWords(int systemError) {
    return OrSystemWords(ReadFailureReason(systemError), systemError);
}

std::string NotWrittenText(const std::filesystem::path& file, int systemError) {
    return NotWrittenText(file, WriteFailureWords(systemError));
}

std::string NotWrittenText(const std::filesystem::path& file, std::string_view reason) {
    return PathText(file) + " kunne ikke skrives: " + std::string(reason);
}

std::string NotReadText(const std::filesystem::path& file, int systemError) {
    return NotReadText(file, ReadFailureWords(systemError));
}

std::string NotReadText(const std::filesystem::path& file, std::string_view reason) {
    return PathText(file) + " kunne ikke læses: "_dk + std::string(reason);
}

void RaiseNotWritten(Error index, std::string_view headline, const std::filesystem::path& file, int systemError,
                     std::string_view step, std::string_view function) {
    std::string message = fmt::format("{}\n{}", headline, NotWrittenText(file, systemError));
    if (!WriteFailureReason(systemError).empty()) throw EPlainFailure(index, message);
    message += fmt::format("\nFejlkode = {}", systemError);
    if (!step.empty()) message += fmt::format("\n{}", step);
    throw ETavoExcpt(index, message, function);
}

void RaiseNotWritten(Error index, std::string_view headline, const std::filesystem::path& file,
                     std::string_view reason) {
    throw EPlainFailure(index, fmt::format("{}\n{}", headline, NotWrittenText(file, reason)));
}

void RaiseNotPrinted(const std::filesystem::path& file, int systemError) {
    throw EPlainFailure(Error::Printing, fmt::format("{}\n{}", TErrorTable::FindMessage(Error::Printing),
                                                     NotWrittenText(file, systemError)));
}

}  // namespace tavolin
