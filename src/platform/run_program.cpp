#include "platform/run_program.h"

#include <clocale>
#include <csignal>
#include <langinfo.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QProcess>

#include "core/files/private_folder.h"
#include "platform/qt_text.h"

namespace tavolin {

namespace {

/// The character type that another program is given: this program's own, unless that is not UTF-8, as where the
/// locale that the environment names is missing.
QString CharacterType() {
    const char* codeset = nl_langinfo(CODESET);
    if (qstricmp(codeset, "UTF-8") == 0 || qstricmp(codeset, "utf8") == 0)
        return QString::fromLatin1(std::setlocale(LC_CTYPE, nullptr));
    return QStringLiteral("C.UTF-8");
}

}  // namespace

QProcessEnvironment ProgramEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString characterType = CharacterType();
    // Where the C library takes the character type from.
    QString named;
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        named = environment.value(variable);
        if (!named.isEmpty()) break;
    }
    if (named == characterType) return environment;
    if (const QString all = environment.value("LC_ALL"); !all.isEmpty()) {
        // It would override the character type, but it goes on naming every other part of the locale.
        for (const QString& variable : environment.keys()) {
            if (variable.startsWith("LC_")) environment.remove(variable);
        }
        environment.insert("LANG", all);
    }
    environment.insert("LC_CTYPE", characterType);
    return environment;
}

std::optional<QByteArray> RunProgram(const QString& program, const QStringList& arguments,
                                     std::chrono::milliseconds limit, const std::function<bool()>& keepWaiting) {
    constexpr int kMillisecondsPerWait = 30;
    // A program that is stopped cannot remove its temporary files, which may hold a client's figures.
    const PrivateFolder scratch;
    QProcessEnvironment environment = ProgramEnvironment();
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
