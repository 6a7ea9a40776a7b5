#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zumlet::bake {

namespace fs = std::filesystem;

/// One cacheable step of the bake. Its outputs must follow from its version and its inputs' names and bytes alone:
/// it is run only when the cache holds nothing for them. Jobs run at the same time, on several threads.
struct Job {
    /// The file or folder that messages name.
    fs::path source;
    /// The recipe and its revision, such as "atlas 3". Raise the number whenever the code's output changes.
    std::string version;
    std::vector<fs::path> inputs;
    /// Relative to build/, such as "assets/images/smoke.png".
    std::vector<fs::path> outputs;
    /// Writes each output to `folder / output` (the folders exist) or throws. Anything else that it leaves in
    /// `folder` is thrown away, so it can keep temporary files there.
    std::function<void(const fs::path& folder)> run;
};

/// Ends the current job. The runner puts the job's source in front of the reason.
template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> reason, Args&&... args) {
    throw std::runtime_error(fmt::format(reason, std::forward<Args>(args)...));
}

/// Runs `step`, and puts `where` in front of the reason if it fails.
template <typename Step>
auto within(const std::string& where, Step&& step) {
    try {
        return step();
    } catch (const std::exception& error) {
        fail("{}: {}", where, error.what());
    }
}

}  // namespace zumlet::bake
