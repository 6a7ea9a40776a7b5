/*
 * Passes each line to the newest capture still alive, or to the standard error when there is none.
 */
#include "engine/runtime/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace zumlet {
namespace {

std::mutex logMutex;
std::vector<const LogCapture::Sink*> sinks;

}  // namespace

void logLine(LogLevel level, std::string_view line) {
    // Held while the sink runs, so a sink must not log or create a capture itself.
    const std::scoped_lock lock(logMutex);
    if (sinks.empty()) {
        std::fprintf(stderr, "zumlet: %.*s\n", static_cast<int>(line.size()), line.data());
    } else {
        (*sinks.back())(level, line);
    }
}

LogCapture::LogCapture(Sink sink) : _sink(std::move(sink)) {
    const std::scoped_lock lock(logMutex);
    sinks.push_back(&_sink);
}

LogCapture::~LogCapture() {
    const std::scoped_lock lock(logMutex);
    std::erase(sinks, &_sink);
}

}  // namespace zumlet
