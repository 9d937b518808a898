#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "core/files/private_folder.h"

namespace tavolin {

/// Another program, whose standard output is kept. If it still runs at the end, it is terminated.
class ChildProcess {
public:
    /// Throws when it cannot be started.
    explicit ChildProcess(const std::vector<std::string>& command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Id() const { return fId; }
    /// What it has written so far.
    std::string Output() const;
    bool HasEnded();
    /// Waits for its end.
    bool Succeeded();

private:
    void Reap(int options);

    PrivateFolder fFolder;
    pid_t fId = 0;
    std::optional<int> fStatus;
};

}  // namespace tavolin
