#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace Kestrola::Vexo::Engine {

enum class LogLevel { Debug, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The game's log: fixed texts followed by values, at three levels. spdlog underneath.
namespace Log {
void Write(LogLevel level, std::string_view text);
void SetMinimumLevel(LogLevel level); // what reaches the console; captures see everything
// Whether a line of the level reaches the console or a capture; lines nobody gets are not
// even formatted.
bool Wanted(LogLevel level);

template <typename... Args>
void Debug(fmt::format_string<Args...> f, Args&&... args)
{
    if (Wanted(LogLevel::Debug))
        Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(fmt::format_string<Args...> f, Args&&... args)
{
    if (Wanted(LogLevel::Warning))
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> f, Args&&... args)
{
    if (Wanted(LogLevel::Error))
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}
} // namespace Log

// Collects every line written while it lives; tests assert exact log lines with it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return m_Lines; }
    bool Contains(LogLevel level, std::string_view text) const;
    bool ContainsPrefix(LogLevel level, std::string_view prefix) const;
    size_t Count(LogLevel level, std::string_view text) const;
    void Clear() { m_Lines.clear(); }

private:
    friend void Log::Write(LogLevel, std::string_view);
    std::vector<LogLine> m_Lines;
    LogCapture* m_Previous;
};

} // namespace Kestrola::Vexo::Engine
