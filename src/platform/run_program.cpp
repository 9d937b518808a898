#include "platform/run_program.h"

#include <csignal>
#include <unistd.h>

#include <QProcess>

namespace tavolin {

std::optional<QByteArray> RunProgram(const QString& program, const QStringList& arguments,
                                     std::chrono::milliseconds limit) {
    QProcess process;
    // A group of its own, so that the programs that it starts can be stopped with it.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted()) return std::nullopt;

    const auto group = static_cast<pid_t>(process.processId());
    if (!process.waitForFinished(static_cast<int>(limit.count()))) {
        ::killpg(group, SIGKILL);
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
    return process.readAllStandardOutput();
}

}  // namespace tavolin
