#pragma once

#include <chrono>
#include <optional>

#include <QByteArray>
#include <QStringList>

namespace tavolin {

/// Runs the program at an absolute path and gives what it printed; nothing when it failed or took too long.
std::optional<QByteArray> RunProgram(const QString& program, const QStringList& arguments,
                                     std::chrono::milliseconds limit);

}  // namespace tavolin
