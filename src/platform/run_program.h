#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <QByteArray>
#include <QStringList>

namespace tavolin {

/// Runs the program at an absolute path and gives what it printed; nothing when it failed or took too long.
/// `keepWaiting` is asked several times a second, and its no stops the program.
std::optional<QByteArray> RunProgram(const QString& program, const QStringList& arguments,
                                     std::chrono::milliseconds limit, const std::function<bool()>& keepWaiting = {});

}  // namespace tavolin
