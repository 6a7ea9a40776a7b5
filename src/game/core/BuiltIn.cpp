/*
 * Puts files into the program's read-only data and finds them by name. The same list is expanded
 * twice, first into labelled bytes and then into name comparisons, so an entry added to
 * BuiltInFiles.inc reaches both.
 */
#include "game/core/BuiltIn.h"

#include "engine/runtime/Log.h"

/// The assembler copies each file between two labels.
#define BUILT_IN_FILE(symbol, name, path)                                                                 \
    asm(".pushsection .rodata\n" #symbol "_begin:\n.incbin \"" path "\"\n" #symbol "_end:\n.popsection"); \
    extern "C" const std::uint8_t symbol##_begin[], symbol##_end[];
#include "BuiltInFiles.inc"
#undef BUILT_IN_FILE

namespace zumlet {

std::span<const std::uint8_t> builtInFile(std::string_view fileName) {
#define BUILT_IN_FILE(symbol, name, path) \
    if (fileName == (name)) return {+symbol##_begin, +symbol##_end};
#include "BuiltInFiles.inc"
#undef BUILT_IN_FILE
    logError("There is no built-in file \"{}\"", fileName);
    return {};
}

}  // namespace zumlet
