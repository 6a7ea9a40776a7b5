/*
 * A stored id is reused if it has exactly the wanted length and nothing but lower-case hexadecimal
 * digits; otherwise, as when there is no record, a fresh one is drawn and written back.
 */
#include "engine/services/InstallationId.h"

#include <random>

#include "engine/runtime/RecordStore.h"

namespace zumlet {

std::string installationId(RecordStore& store, std::string_view name, std::size_t digits) {
    constexpr std::string_view HEX = "0123456789abcdef";
    std::string id = store.read(name).value_or("");
    if (id.size() == digits && id.find_first_not_of(HEX) == std::string::npos) return id;

    std::random_device entropy;
    id.resize(digits);
    for (char& digit : id) digit = HEX[entropy() % HEX.size()];
    store.write(name, id);
    return id;
}

}  // namespace zumlet
