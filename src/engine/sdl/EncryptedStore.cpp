/*
 * Seals each record under a fresh nonce before handing it to the backing store, and opens it again
 * on reading. Both directions start the library first and take the key from that same store. Only
 * a write makes a key, when none of the right length is found.
 */
#include "engine/sdl/EncryptedStore.h"

#include <sodium.h>

#include "engine/runtime/Log.h"

namespace zumlet {
namespace {

constexpr std::string_view KEY_NAME = "encrypted.key";

/// An item is its nonce followed by the box.
constexpr std::size_t NONCE_SIZE = crypto_secretbox_NONCEBYTES;
// With a nonce of 24 bytes and a tag of 16, a text of 5 bytes makes an item of 45.
constexpr std::size_t OVERHEAD = NONCE_SIZE + crypto_secretbox_MACBYTES;

std::string itemName(std::string_view name) {
    return "encrypted/" + std::string(name);
}

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

bool startSodium() {
    // The result is 1 when the library already runs, so each read and write may call this.
    if (sodium_init() >= 0) return true;
    logError("Cannot start the encryption library");
    return false;
}

}  // namespace

std::optional<std::string> EncryptedStore::read(std::string_view name) const {
    std::optional<std::string> item = _backing.read(itemName(name));
    if (!item || !startSodium()) return std::nullopt;
    // A shorter item would make the subtractions below wrap round. One of exactly OVERHEAD bytes
    // holds an empty text.
    if (const auto key = storedKey(); key && item->size() >= OVERHEAD) {
        const std::size_t boxSize = item->size() - NONCE_SIZE;
        std::string text(item->size() - OVERHEAD, '\0');
        const unsigned char* nonce = bytesOf(*item);
        // This checks the tag as well, so an altered item or a different key fails here.
        const int status = crypto_secretbox_open_easy(bytesOf(text), nonce + NONCE_SIZE, boxSize, nonce, bytesOf(*key));
        if (status == 0) return text;
    }
    logError("The encrypted item {} does not decrypt", name);
    return std::nullopt;
}

bool EncryptedStore::write(std::string_view name, std::string_view text) {
    if (!startSodium()) return false;
    std::optional<std::string> key = storedKey();
    if (!key) key = makeKey();
    if (!key) return false;

    std::string item(OVERHEAD + text.size(), '\0');
    unsigned char* nonce = bytesOf(item);
    // A nonce must not serve twice under one key, so rewriting a record draws a new one.
    randombytes_buf(nonce, NONCE_SIZE);
    crypto_secretbox_easy(nonce + NONCE_SIZE, bytesOf(text), text.size(), nonce, bytesOf(*key));
    return _backing.write(itemName(name), item);
}

std::optional<std::string> EncryptedStore::storedKey() const {
    std::optional<std::string> key = _backing.read(KEY_NAME);
    // The library reads a fixed number of bytes, and would run past the end of a shorter key.
    if (key && key->size() != crypto_secretbox_KEYBYTES) key.reset();
    return key;
}

std::optional<std::string> EncryptedStore::makeKey() {
    std::string key(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(bytesOf(key));
    // A key that could not be stored is not used, since nothing sealed with it could be opened
    // later.
    if (!_backing.write(KEY_NAME, key)) return std::nullopt;
    return key;
}

}  // namespace zumlet
