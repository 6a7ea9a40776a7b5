/*
 * Runs a command as a child process whose output goes to a file, and follows it by polling. The
 * constructor forks, and the child turns into the command through env. Each question about the end
 * goes through exitStatus(), which reaps the child once and keeps the answer; waitForExit() and
 * the destructor repeat that question with eventually().
 */
#include "Program.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

#include "engine/sdl/Files.h"

namespace zumlet {
namespace {

constexpr int NOT_FOUND = 127;
constexpr int SIGNALLED = 128;

}  // namespace

// The condition is asked before the clock is read, so it gets at least one try however short the
// patience.
bool eventually(const std::function<bool()>& condition, std::chrono::seconds patience) {
    const auto end = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

Program::Program(std::vector<std::string> command, const std::vector<std::string>& environment,
                 std::filesystem::path output)
    : _output(std::move(output)), _process(::fork()) {
    if (_process < 0) throw std::runtime_error("Cannot start " + command.front());
    // The parent is done here. The child never leaves the constructor: it becomes the command or
    // exits.
    if (_process > 0) return;

    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int file = ::open(_output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    ::dup2(file, STDOUT_FILENO);
    ::dup2(file, STDERR_FILENO);
    command.insert(command.begin(), environment.begin(), environment.end());
    command.insert(command.begin(), {"env", "-i", std::string("PATH=") + std::getenv("PATH")});
    // These point into the strings of command, so they are gathered after the last insertion,
    // which could move them.
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    ::execvp(words[0], words.data());
    ::_exit(NOT_FOUND);
}

Program::~Program() {
    if (exitStatus()) return;
    ::kill(_process, SIGTERM);
    if (eventually([this] { return exitStatus().has_value(); }, std::chrono::seconds(10))) return;
    ::kill(_process, SIGKILL);
    waitForExit();
}

std::optional<int> Program::exitStatus() {
    if (int status = 0; !_exitStatus && ::waitpid(_process, &status, WNOHANG) == _process) {
        // A program ended by SIGTERM, signal 15, gives 143.
        _exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : SIGNALLED + WTERMSIG(status);
    }
    return _exitStatus;
}

std::optional<int> Program::waitForExit() {
    eventually([this] { return exitStatus().has_value(); });
    return _exitStatus;
}

std::string Program::output() const {
    const Bytes bytes = readFile(_output).value_or(Bytes());
    return {bytes.begin(), bytes.end()};
}

}  // namespace zumlet
