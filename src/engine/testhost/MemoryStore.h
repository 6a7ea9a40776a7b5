#pragma once

#include <map>

#include "engine/runtime/Log.h"
#include "engine/runtime/RecordStore.h"

namespace zumlet {

/// Records in a map that a test may fill, inspect, or copy to the host of a next game.
class MemoryStore : public RecordStore {
public:
    std::optional<std::string> read(std::string_view name) const override {
        const auto found = items.find(name);
        if (found == items.end()) return std::nullopt;
        return found->second;
    }

    bool write(std::string_view name, std::string_view text) override {
        if (readOnly) {
            logError("Cannot write the record {}: the store is read-only", name);
            return false;
        }
        items.insert_or_assign(std::string(name), std::string(text));
        ++writeCount;
        return true;
    }

    std::map<std::string, std::string, std::less<>> items;
    bool readOnly = false;
    int writeCount = 0;
};

}  // namespace zumlet
