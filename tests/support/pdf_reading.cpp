#include "support/pdf_reading.h"

#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "core/text.h"
#include "support/test_files.h"

namespace tavolin {

std::string OutputOf(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const PrivateFolder folder;
    const std::filesystem::path output = folder / "output";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t child = 0;
    int status = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (status != 0 || waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(command[0] + " failed");
    }
    return ReadTestFile(output);
}

std::vector<std::string> PdfPages(const std::filesystem::path& pdf) {
    const std::string text = OutputOf({"pdftotext", "-layout", pdf, "-"});
    const std::vector<std::string_view> pages = Split(text, '\f');
    return {pages.begin(), pages.end() - 1};
}

std::string PdfOrientations(const std::filesystem::path& pdf) {
    const std::string info = OutputOf({"pdfinfo", "-f", "1", "-l", "9999", pdf});
    std::string letters;
    for (const std::string_view line : Split(info, '\n')) {
        std::istringstream words{std::string(line)};
        std::string page, number, size, by;
        double width = 0, height = 0;
        if (words >> page >> number >> size >> width >> by >> height && size == "size:") {
            letters += width > height ? 'L' : 'P';
        }
    }
    return letters;
}

}  // namespace tavolin
