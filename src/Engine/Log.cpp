/*
 * Hands each line to the live captures and then to a single stderr logger. The captures form a
 * list linked through m_Previous and headed by s_Capture: constructing one pushes it, destroying
 * it pops it. The level filter sits in the logger alone, so captures also get the lines it drops.
 */
#include "Engine/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace Kestrola::Vexo::Engine {

namespace {

LogCapture* s_Capture = nullptr;

spdlog::logger& Logger()
{
    // Built once, on first use: spdlog registers the name and throws if it is registered again.
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_mt("vexo");
        l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        l->set_level(spdlog::level::warn);
        return l;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpd(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::err;
}

} // namespace

void Log::Write(LogLevel level, std::string_view text)
{
    for (LogCapture* c = s_Capture; c; c = c->m_Previous)
        c->m_Lines.push_back({level, std::string(text)});
    // Passed without format arguments, so braces in the finished text print as they are.
    Logger().log(ToSpd(level), text);
}

void Log::SetMinimumLevel(LogLevel level) { Logger().set_level(ToSpd(level)); }

// A live capture makes every level wanted, or Debug lines would be skipped before Write could
// record them.
bool Log::Wanted(LogLevel level) { return s_Capture || Logger().should_log(ToSpd(level)); }

LogCapture::LogCapture() : m_Previous(s_Capture) { s_Capture = this; }

LogCapture::~LogCapture()
{
    // Captures nest like a stack; the innermost one goes first.
    if (s_Capture == this)
        s_Capture = m_Previous;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }

bool LogCapture::ContainsPrefix(LogLevel level, std::string_view prefix) const
{
    // substr stops at the end of the text, so a line shorter than the prefix just compares
    // unequal.
    return std::any_of(m_Lines.begin(), m_Lines.end(), [&](const LogLine& l) {
        return l.level == level && std::string_view(l.text).substr(0, prefix.size()) == prefix;
    });
}

size_t LogCapture::Count(LogLevel level, std::string_view text) const
{
    return static_cast<size_t>(std::count_if(m_Lines.begin(), m_Lines.end(),
        [&](const LogLine& l) { return l.level == level && l.text == text; }));
}

} // namespace Kestrola::Vexo::Engine
