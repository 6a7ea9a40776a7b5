#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace zumlet {

enum class LogLevel { Info, Error };

/// Writes one line to the standard error, or to the innermost `LogCapture`. Any thread may call it.
void logLine(LogLevel level, std::string_view line);

template <typename... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

/// For missing or bad data, and for whatever failed.
template <typename... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Diverts the log to a function for as long as it lives.
class LogCapture {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit LogCapture(Sink sink);
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

private:
    Sink _sink;
};

}  // namespace zumlet
