#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zumlet::bake::words {

/// The pieces between any of the separators, without the empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t");
/// Every line, the empty ones too, so that an index gives a line number.
std::vector<std::string> lines(const std::string& text);

/// These throw on anything but a whole word of the right form.
double number(std::string_view word);
/// Semitones above C of "F", "F#" or "Bb" at the start of `word`, which is left holding the rest.
int takePitchClass(std::string_view& word);
/// The MIDI key of a name such as "F#3". Middle C is "C4".
int key(std::string_view word);

}  // namespace zumlet::bake::words
