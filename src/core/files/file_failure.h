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
/// The same with a reason of the program's own, that no system error stands for.
std::string NotWrittenText(const std::filesystem::path& file, std::string_view reason);
/// "<file> kunne ikke læses: <reason>", in the system's words for a cause that has none of ours.
std::string NotReadText(const std::filesystem::path& file, int systemError);
/// The same for a file that was read, with the reason why it cannot be used.
std::string NotReadText(const std::filesystem::path& file, std::string_view reason);

/// Raises the headline with the `NotWrittenText`: as `EPlainFailure` when the cause has a reason in the user's words,
/// and otherwise as a fault, with the code and the step for support and the name of the function that failed.
[[noreturn]] void RaiseNotWritten(Error index, std::string_view headline, const std::filesystem::path& file,
                                  int systemError, std::string_view step, std::string_view function);
/// Raises the headline with the `NotWrittenText` of a reason of the program's own as `EPlainFailure`.
[[noreturn]] void RaiseNotWritten(Error index, std::string_view headline, const std::filesystem::path& file,
                                  std::string_view reason);
/// Raises `Error::Printing` as `EPlainFailure`, with the `NotWrittenText`.
[[noreturn]] void RaiseNotPrinted(const std::filesystem::path& file, int systemError);

}  // namespace tavolin
