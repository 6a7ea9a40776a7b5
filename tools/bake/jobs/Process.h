#pragma once

#include <string>
#include <vector>

namespace zumlet::bake {

/// Runs a program from the PATH, without a shell, and returns all that it printed on either stream. Throws, quoting
/// that text, when the program is missing or reports failure.
std::string runProgram(const std::vector<std::string>& command);

}  // namespace zumlet::bake
