/*
 * Gives a test its own temporary folder, deleted along with the object, and turns the exception of
 * a failing step into text to match.
 */
#pragma once

#include <cstdlib>

#include "bake/jobs/Files.h"

namespace zumlet::bake {

// A temporary folder that goes with the test.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = fs::temp_directory_path() / "zumlet-bake-XXXXXX";
        // mkdtemp replaces the X's inside name itself, so the path is known only after the call.
        if (!mkdtemp(name.data())) fail("cannot make {}", name);
        _path = name;
    }
    // A copy would delete the folder while the other object still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { fs::remove_all(_path); }

    const fs::path& path() const { return _path; }
    fs::path write(const fs::path& name, std::string_view text) const {
        writeFile(_path / name, text);
        return _path / name;
    }

private:
    fs::path _path;
};

// The reason why `step` fails.
template <typename Step>
std::string failureOf(Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        return error.what();
    }
    // Matches no expected reason, so a step that wrongly succeeds shows up in the test's output.
    return "(no failure)";
}

}  // namespace zumlet::bake
