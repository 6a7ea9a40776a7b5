#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zumlet {

/// Small named texts that outlast the program.
class RecordStore {
public:
    virtual ~RecordStore() = default;

    virtual std::optional<std::string> read(std::string_view name) const = 0;

    /// A write that fails is logged, returns false and leaves the old record whole.
    virtual bool write(std::string_view name, std::string_view text) = 0;
};

}  // namespace zumlet
