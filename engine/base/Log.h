#pragma once
// Logging with a category and a level. One process-wide sink (stderr by default);
// tests install their own to look at what was logged.
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { DEBUG, INFO, WARNING, ERROR };

const char* LogLevelName(LogLevel level);

class LogSink {
public:
    virtual ~LogSink() = default;
    // May be called from any thread; the logger serialises calls.
    virtual void Write(LogLevel level, std::string_view category, std::string_view message) = 0;
};

// Installs a sink (nullptr restores stderr). The caller keeps ownership and must
// uninstall it before destroying it.
void SetLogSink(LogSink* sink);
LogSink* GetLogSink();
// Messages below this level are dropped (default INFO).
void SetLogLevel(LogLevel level);

void Log(LogLevel level, std::string_view category, std::string_view message);

// Builds a string from streamable pieces: Cat("missing template ", name, " at ", x).
template <class... Args> std::string Cat(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

inline void LogDebug(std::string_view category, std::string_view message) {
    Log(LogLevel::DEBUG, category, message);
}
inline void LogInfo(std::string_view category, std::string_view message) {
    Log(LogLevel::INFO, category, message);
}
inline void LogWarning(std::string_view category, std::string_view message) {
    Log(LogLevel::WARNING, category, message);
}
inline void LogError(std::string_view category, std::string_view message) {
    Log(LogLevel::ERROR, category, message);
}

[[noreturn]] void AssertFailed(const char* expression, const char* file, int line, std::string_view message);

} // namespace engine

// Stays on in every build type: a broken invariant is reported where it breaks.
#define GAME_ASSERT(cond, msg)                                                                             \
    do {                                                                                                   \
        if (!(cond)) ::engine::AssertFailed(#cond, __FILE__, __LINE__, (msg));                             \
    } while (0)
