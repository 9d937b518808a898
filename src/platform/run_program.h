#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

namespace tavolin {

/// This program's environment, in which another reads file names as this one does, in UTF-8. Where the locale that
/// the environment names is missing, or its character type is not UTF-8, another program would read the names as
/// ASCII, and is given a UTF-8 character type.
QProcessEnvironment ProgramEnvironment();

/// Runs the program at an absolute path and gives what it printed; nothing when it failed or took too long.
/// `keepWaiting` is asked several times a second, and its no stops the program.
std::optional<QByteArray> RunProgram(const QString& program, const QStringList& arguments,
                                     std::chrono::milliseconds limit, const std::function<bool()>& keepWaiting = {});

}  // namespace tavolin
