/*
 * Runs a child program with both of its output streams joined in one pipe, and collects the text
 * before the exit status. A failure to start it comes back from spawn() as an error number and is
 * thrown only after the pipe is closed.
 */
#include "bake/jobs/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "bake/jobs/Job.h"

namespace zumlet::bake {
namespace {

int spawn(const std::vector<std::string>& command, int output, pid_t& child) {
    std::vector<char*> arguments;
    for (const auto& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The duplicates lose the close-on-exec flag, so the child keeps them while the pipe's
    // original ends close in it, and in children that other threads start meanwhile.
    posix_spawn_file_actions_adddup2(&streams, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&streams, output, STDERR_FILENO);
    const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    return error;
}

std::string readToEnd(int input) {
    std::string text;
    std::array<char, 4096> block;
    for (ssize_t count; (count = read(input, block.data(), block.size())) > 0;) text.append(block.data(), count);
    return text;
}

}  // namespace

std::string runProgram(const std::vector<std::string>& command) {
    std::array<int, 2> ends;
    if (pipe2(ends.data(), O_CLOEXEC) != 0) fail("cannot run {}: {}", command[0], std::strerror(errno));
    pid_t child = 0;
    const int error = spawn(command, ends[1], child);
    // This process must give up its writing end, or readToEnd() would wait forever for the end of
    // the text.
    close(ends[1]);
    std::string printed = readToEnd(ends[0]);
    close(ends[0]);
    if (error != 0) fail("cannot run {}: {}", command[0], std::strerror(error));

    int status = 0;
    // Waiting comes after reading because a child blocked on a full pipe would never exit. A
    // status other than 0 covers both an exit code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) fail("{} failed: {}", command[0], printed);
    return printed;
}

}  // namespace zumlet::bake
