/*
 * Puts itself in place as the log sink while in scope and keeps copies of the lines, which a test
 * reads or searches under the same mutex that guards writing.
 */
#pragma once
// Test helper: collects every log line written while it is alive.
#include "engine/base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace engine::testing {

struct LoggedLine {
    LogLevel level;
    std::string category;
    std::string message;
};

class LogCapture final : public LogSink {
public:
    // Nested captures must end in reverse order, since each puts back the sink it found. Lines are
    // not passed on to that earlier sink.
    LogCapture() : previous(GetLogSink()) { SetLogSink(this); }
    ~LogCapture() override { SetLogSink(previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view category, std::string_view message) override {
        std::lock_guard lock(mutex);
        // The views are copied into strings, as their text may be gone after the call.
        lines.push_back({level, std::string(category), std::string(message)});
    }
    // Returns a copy, so the caller can walk it while other threads log.
    std::vector<LoggedLine> Lines() const {
        std::lock_guard lock(mutex);
        return lines;
    }
    // Lines at WARNING or above.
    size_t CountProblems() const {
        std::lock_guard lock(mutex);
        size_t n = 0;
        for (const auto& l : lines) n += l.level >= LogLevel::WARNING ? 1 : 0;
        return n;
    }
    bool Contains(std::string_view text) const {
        std::lock_guard lock(mutex);
        for (const auto& l : lines)
            if (l.message.find(text) != std::string::npos) return true;
        return false;
    }

private:
    LogSink* previous;
    mutable std::mutex mutex;
    std::vector<LoggedLine> lines;
};

} // namespace engine::testing
