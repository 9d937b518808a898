#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/error.h"

namespace tavolin {

/// Why a file could not be written or read, in the user's words, or in the system's for a cause that has none of ours.
std::string WriteFailureWords(int systemError);
std::string ReadFailureWords(int systemError);

/// "<file> kunne ikke skrives: <reason>", in the system's words for a cause that has none of ours.
std::string NotWrittenText(const std::filesystem::path& file, int systemError);
/// "<file> kunne ikke læses: <reason>", in the system's words for a cause that has none of ours.
std::string NotReadText(const std::filesystem::path& file, int systemError);
/// The same for a file that was read, with the reason why it cannot be used.
std::string NotReadText(const std::filesystem::path& file, std::string_view reason);

/// A file that could not be written or read because of itself, its disk or its folder, or a printout that could not
/// be written or has no room on its paper. The user can mend that, and it is no fault of the program, so the message
/// alone is shown, as a plain message.
class EFileExcpt : public ETavoExcpt {
public:
    EFileExcpt(Error index, std::string_view message) : ETavoExcpt(index, message) {}
};

/// Raises the headline with the `NotWrittenText`: as `EFileExcpt` when the cause has a reason in the user's words,
/// and otherwise as a fault, with the code and the step for support and the name of the function that failed.
[[noreturn]] void RaiseNotWritten(Error index, std::string_view headline, const std::filesystem::path& file,
                                  int systemError, std::string_view step, std::string_view function);
/// Raises `Error::Printing` as `EFileExcpt`, with the `NotWrittenText`.
[[noreturn]] void RaiseNotPrinted(const std::filesystem::path& file, int systemError);

}  // namespace tavolin
