#pragma once

#include "engine/runtime/RecordStore.h"

namespace zumlet {

/// Records sealed with libsodium's secretbox and kept in another store, under "encrypted/". The key is random, made at
/// the first write, and kept in that store too: it guards against editing and casual reading, not against the user.
/// An item that does not decrypt reads as missing.
class EncryptedStore : public RecordStore {
public:
    explicit EncryptedStore(RecordStore& backing) : _backing(backing) {}

    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view text) override;

private:
    std::optional<std::string> storedKey() const;
    std::optional<std::string> makeKey();

    RecordStore& _backing;
};

}  // namespace zumlet
