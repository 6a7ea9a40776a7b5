#pragma once

#include <filesystem>

#include "engine/runtime/RecordStore.h"

namespace zumlet {

/// Named records as files: one each, at the record's name under a folder, holding the text and nothing else.
class FileStore : public RecordStore {
public:
    explicit FileStore(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// $XDG_DATA_HOME/zumlet, by default ~/.local/share/zumlet.
    static std::filesystem::path userFolder();

    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view text) override;

private:
    std::filesystem::path _folder;
};

}  // namespace zumlet
