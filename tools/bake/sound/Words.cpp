/*
 * Splits text into words and lines and reads numbers and note names from them. Faulty words end in
 * fail(), which quotes them.
 */
#include "bake/sound/Words.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "bake/jobs/Job.h"

namespace zumlet::bake::words {

// Each character of `separators` separates by itself; they are not matched as a sequence.
std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) all.push_back(line);
    return all;
}

double number(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // "12x" parses as 12 but stops before the end, so both tests are needed.
    if (error != std::errc() || end != word.data() + word.size()) fail("\"{}\" is not a number", word);
    return value;
}

int takePitchClass(std::string_view& word) {
    // A letter's place in this string is its distance from C in semitones, with blanks for the
    // black keys: E is at 4 and F at 5.
    constexpr std::string_view WHITE_KEYS = "C D EF G A B";
    const std::size_t letter = word.empty() ? std::string_view::npos : WHITE_KEYS.find(word[0]);
    if (letter == std::string_view::npos) fail("\"{}\" does not begin with a note's name", word);
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    if (accidental != 0) word.remove_prefix(1);
    // May leave 0 to 11: "Cb" gives -1 and "B#" gives 12, which key() carries into the
    // neighbouring octave.
    return static_cast<int>(letter) + accidental;
}

int key(std::string_view word) {
    // Has to run before number(), as it strips the note's name and leaves the octave. "F#3" gives
    // 6 + 12 * 4 = 54.
    const int pitchClass = takePitchClass(word);
    return pitchClass + 12 * (static_cast<int>(number(word)) + 1);
}

}  // namespace zumlet::bake::words
