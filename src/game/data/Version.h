#pragma once

namespace zumlet {

/// The numbers behind `GameVars::version`.
struct Version {
    static constexpr int Major = 1, Minor = 3, Build = 13, Revision = 5297;
};

}  // namespace zumlet
