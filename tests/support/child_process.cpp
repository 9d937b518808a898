#include "support/child_process.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/test_files.h"

namespace tavolin {

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const std::filesystem::path output = fFolder / "output";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    const int error = posix_spawnp(&fId, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
}

ChildProcess::~ChildProcess() {
    if (HasEnded()) return;
    kill(fId, SIGTERM);
    Reap(0);
}

std::string ChildProcess::Output() const {
    return ReadTestFile(fFolder / "output");
}

bool ChildProcess::HasEnded() {
    Reap(WNOHANG);
    return fStatus.has_value();
}

bool ChildProcess::Succeeded() {
    Reap(0);
    return fStatus == 0;
}

void ChildProcess::Reap(int options) {
    int status = 0;
    if (!fStatus && waitpid(fId, &status, options) == fId) fStatus = status;
}

}  // namespace tavolin
