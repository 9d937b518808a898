#include "platform/run_program.h"

#include <csignal>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QProcess>

#include "core/files/private_folder.h"
#include "platform/qt_text.h"

namespace tavolin {

std::optional<QByteArray> RunProgram(const QString& program, const QStringList& arguments,
                                     std::chrono::milliseconds limit, const std::function<bool()>& keepWaiting) {
    constexpr int kMillisecondsPerWait = 30;
    // A program that is stopped cannot remove its temporary files, which may hold a client's figures.
    const PrivateFolder scratch;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", PathToQString(scratch.Path()));

    QProcess process;
    process.setProcessEnvironment(environment);
    // A group of its own, so that the programs that it starts can be stopped with it.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted()) return std::nullopt;

    const auto group = static_cast<pid_t>(process.processId());
    const QDeadlineTimer deadline(limit);
    // The program's end may also be noticed by an event loop that `keepWaiting` runs.
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(kMillisecondsPerWait)) {
        if (!deadline.hasExpired() && (!keepWaiting || keepWaiting())) continue;
        ::killpg(group, SIGKILL);
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
    return process.readAllStandardOutput();
}

}  // namespace tavolin
