#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zumlet {

/// Asks again and again. False if the answer is still no when patience ends.
bool eventually(const std::function<bool()>& condition, std::chrono::seconds patience = std::chrono::seconds(240));

/// Another program, with no environment but PATH and what it is given. It ends with this object at the latest.
class Program {
public:
    /// All that it prints goes to the file `output`.
    Program(std::vector<std::string> command, const std::vector<std::string>& environment,
            std::filesystem::path output);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// Nothing while it runs; 128 and up for one that a signal ended.
    std::optional<int> exitStatus();
    std::optional<int> waitForExit();
    std::string output() const;

private:
    std::filesystem::path _output;
    pid_t _process;
    std::optional<int> _exitStatus;
};

}  // namespace zumlet
