#pragma once

#include <map>
#include <optional>
#include <set>

#include "bake/jobs/Job.h"
#include "bake/stages/Point.h"

namespace zumlet::bake {

/// One line of a stage or a path, such as "prop oak depth=8 at=20": plain words, and options by name. It remembers
/// what was asked of it, so that a misspelt option is an error and not a silent default.
class Line {
public:
    Line(std::string_view text, std::string where);

    /// The file and the line number.
    const std::string& where() const { return _where; }

    bool hasWords() const { return _nextWord < _words.size(); }
    /// Throws, saying that `what` is missing, when there is none left.
    std::string nextWord(std::string_view what);

    std::optional<std::string> option(const std::string& name);
    std::string required(const std::string& name);
    double number(const std::string& name, double fallback);
    /// The index of the option's value in `choices`; 0 when it is not given.
    std::size_t choice(const std::string& name, std::initializer_list<std::string_view> choices);

    /// Runs `reader`, checks that it used the whole line, and puts the line's place in front of any error.
    template <typename Reader>
    void read(Reader&& reader) {
        within(_where, [&] {
            reader();
            failIfUnused();
        });
    }

private:
    void failIfUnused() const;

    std::string _where;
    std::vector<std::string> _words;
    std::size_t _nextWord = 0;
    std::map<std::string, std::string> _options;
    std::set<std::string> _used;
};

/// "640,360".
Point toPoint(std::string_view text);

}  // namespace zumlet::bake
