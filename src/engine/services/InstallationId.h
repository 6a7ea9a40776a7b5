#pragma once

#include <string>
#include <string_view>

namespace zumlet {

class RecordStore;

/// So many random hexadecimal digits, made once and kept under that name. They do not come from the game's seed.
std::string installationId(RecordStore& store, std::string_view name, std::size_t digits);

}  // namespace zumlet
