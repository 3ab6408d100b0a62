/*
 * Filters messages by level, then hands the rest to one process-wide sink under a mutex. The level
 * is an atomic read before the lock, so a dropped message never waits for it. Swapping the sink
 * takes the same mutex, so SetLogSink returns only after a write in progress has finished.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

class StderrSink final : public LogSink {
public:
    void Write(LogLevel level, std::string_view category, std::string_view message) override {
        std::fprintf(stderr, "[%s] %.*s: %.*s\n", LogLevelName(level), static_cast<int>(category.size()),
                     category.data(), static_cast<int>(message.size()), message.data());
    }
};

std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}
StderrSink& DefaultSink() {
    static StderrSink sink;
    return sink;
}
LogSink* currentSink = nullptr;
std::atomic<int> minimumLevel{static_cast<int>(LogLevel::INFO)};

} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::DEBUG: return "debug";
    case LogLevel::INFO: return "info";
    case LogLevel::WARNING: return "warning";
    case LogLevel::ERROR: return "error";
    }
    return "?";
}

void SetLogSink(LogSink* sink) {
    std::lock_guard lock(LogMutex());
    currentSink = sink;
}

LogSink* GetLogSink() {
    std::lock_guard lock(LogMutex());
    return currentSink;
}

void SetLogLevel(LogLevel level) { minimumLevel = static_cast<int>(level); }

void Log(LogLevel level, std::string_view category, std::string_view message) {
    if (static_cast<int>(level) < minimumLevel) return;
    // Held through Write, and the mutex is not recursive: a sink must not log or swap sinks from
    // there.
    std::lock_guard lock(LogMutex());
    LogSink* sink = currentSink ? currentSink : &DefaultSink();
    sink->Write(level, category, message);
}

// Bypasses the sink and its mutex, so an assertion that fails inside a sink's Write is still
// printed.
void AssertFailed(const char* expression, const char* file, int line, std::string_view message) {
    std::fprintf(stderr, "assertion failed: %s (%s:%d): %.*s\n", expression, file, line,
                 static_cast<int>(message.size()), message.data());
    std::abort();
}

} // namespace engine
