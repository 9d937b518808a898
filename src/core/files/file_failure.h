#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/error.h"

namespace tavolin {

/// Why a file could not be written, in the user's words; empty for a cause that only a fault of the program gives.
std::string WriteFailureReason(int systemError);
/// Why a file could not be read, in the user's words; empty for a cause that only a fault of the program gives.
std::string ReadFailureReason(int systemError);

/// The reason, or the system's words for a cause that has none of ours.
std::string WriteFailureWords(int systemError);
std::string ReadFailureWords(int systemError);

/// "<file> kunne ikke skrives: <reason>", in the system's words for a cause that has none of ours.
std::string NotWrittenText(const std::filesystem::path& file, int systemError);
/// "<file> kunne ikke læses: <reason>", in the system's words for a cause that has none of ours.
std::string NotReadText(const std::filesystem::path& file, int systemError);

/// Raises the headline with the `NotWrittenText`: as `EPlainFailure` when the cause has a reason in the user's words,
/// and otherwise as a fault, with the code and the step for support and the name of the function that failed.
[[noreturn]] void RaiseNotWritten(Error index, std::string_view headline, const std::filesystem::path& file,
                                  int systemError, std::string_view step, std::string_view function);
/// Raises the headline with "<file> kunne ikke skrives: <reason>" as `EPlainFailure`, for a cause of the program's own
/// that no system error stands for.
[[noreturn]] void RaiseNotWritten(Error index, std::string_view headline, const std::filesystem::path& file,
                                  std::string_view reason);
/// Raises `Error::Printing` as `EPlainFailure`, with the `NotWrittenText`.
[[noreturn]] void RaiseNotPrinted(const std::filesystem::path& file, int systemError);

}  // namespace tavolin
