/*
 * Turns a text of one-line commands into a checked list and plays that list against a game driver.
 * Load reads the file and hands its bytes to Parse, which strips comments and has ReadLine check
 * each remaining line; a line that fails is logged, counted as skipped and left out. Run then
 * walks the list in order and relies on those checks when it indexes points and numbers. Skipped
 * lines and failed commands are counted apart: Run returns only the failures, so a caller who
 * wants both must also ask for the skipped count.
 */
#include "DriverScript.h"

#include "Common/Enums.h"
#include "Engine/FileRead.h"
#include "Engine/Log.h"
#include "GameDriver.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <sstream>
#include <utility>

namespace Kestrola::Vexo {

namespace {

// The names here are repeated in the error text of the key command, so a new key needs both, as
// well as a larger array size.
constexpr std::array<std::pair<std::string_view, Engine::Key>, 11> kKeys{{{"Space", Engine::Key::Space},
                                                                        {"Escape", Engine::Key::Escape},
                                                                        {"Enter", Engine::Key::Enter},
                                                                        {"Back", Engine::Key::Back},
                                                                        {"F12", Engine::Key::F12},
                                                                        {"M", Engine::Key::M},
                                                                        {"Plus", Engine::Key::Plus},
                                                                        {"Minus", Engine::Key::Minus},
                                                                        {"1", Engine::Key::Num1},
                                                                        {"2", Engine::Key::Num2},
                                                                        {"4", Engine::Key::Num4}}};

std::string_view Trim(std::string_view s)
{
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos)
        return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Splits off the first word; the rest is trimmed.
std::pair<std::string_view, std::string_view> Word(std::string_view s)
{
    s = Trim(s);
    size_t space = s.find_first_of(" \t");
    if (space == std::string_view::npos)
        return {s, {}};
    return {s.substr(0, space), Trim(s.substr(space))};
}

bool IsSingleWord(std::string_view s)
{
    return !s.empty() && s.find_first_of(" \t") == std::string_view::npos;
}

// Reads one line into a command; the reason when it cannot.
std::optional<std::string> ReadLine(std::string_view line, DriverScript::Command& command)
{
    using Kind = DriverScript::Kind;
    auto [verb, rest] = Word(line);
    if (verb == "wait") {
        command.kind = Kind::Wait;
        auto [begin, end] = std::pair(rest.data(), rest.data() + rest.size());
        auto [ptr, ec] = std::from_chars(begin, end, command.frames);
        // from_chars stops at the first character that does not fit, so ptr must reach the end:
        // "10x" parses 10 but is refused. "-5" parses whole and falls to the range check. The
        // message spells out MaxFrames by hand, so the two must change together.
        if (rest.empty() || ec != std::errc() || ptr != end || command.frames < 0 ||
            command.frames > DriverScript::MaxFrames)
            return "wait takes a whole number of frames from 0 to 1000000";
        return std::nullopt;
    }
    if (verb == "seconds") {
        command.kind = Kind::Seconds;
        std::string number(rest);
        std::istringstream in(number);
        in >> command.seconds;
        // rest is already trimmed, so a lone number ends exactly at the end of the stream and sets
        // eof. "2.5 s" reads 2.5 with more left over and is refused.
        if (rest.empty() || !in || !in.eof() || !std::isfinite(command.seconds) || command.seconds < 0 ||
            command.seconds > 3600)
            return "seconds takes a number from 0 to 3600";
        return std::nullopt;
    }
    if (verb == "click" || verb == "text") {
        command.kind = verb == "click" ? Kind::Click : Kind::Text;
        if (!IsSingleWord(rest))
            return std::string(verb) + " takes one object path";
        command.path = rest;
        return std::nullopt;
    }
    if (verb == "expect") {
        command.kind = Kind::Expect;
        // The text may be empty or hold spaces: "expect a/b" demands an empty text, "expect a/b
        // Day 3" demands "Day 3". A "#" cannot be part of it, since Parse has already cut the line
        // there.
        auto [path, text] = Word(rest);
        if (path.empty())
            return "expect takes an object path and the text it should read";
        command.path = path;
        command.text = text;
        return std::nullopt;
    }
    if (verb == "key") {
        command.kind = Kind::Key;
        for (const auto& [name, key] : kKeys)
            if (rest == name)
                command.key = key;
        // Unknown is the default of a fresh command, so finding it after the loop means no name
        // matched. The match is exact, case included.
        if (command.key == Engine::Key::Unknown)
            return "key takes one of Space, Escape, Enter, Back, F12, M, Plus, Minus, 1, 2, 4";
        return std::nullopt;
    }
    if (verb == "tap" || verb == "drag") {
        command.kind = verb == "tap" ? Kind::Tap : Kind::Drag;
        const size_t count = verb == "tap" ? 2 : 4;
        std::istringstream in{std::string(rest)};
        float v = 0;
        // Extraction runs until it fails, so the checks after it matter: "tap 10 20" ends with two
        // points at the end of the stream, while "tap 10 20 left" also has two points but stops
        // short of the end and is refused.
        while (in >> v)
            command.points.push_back(v);
        bool ok = in.eof() && command.points.size() == count &&
                  std::all_of(command.points.begin(), command.points.end(),
                              [](float p) { return std::isfinite(p) && std::fabs(p) <= DriverScript::MaxPixel; });
        if (!ok)
            return std::string(verb) + (count == 2 ? " takes X Y" : " takes X1 Y1 X2 Y2") +
                   ", window pixels from -100000 to 100000";
        return std::nullopt;
    }
    if (verb == "wheel") {
        command.kind = Kind::Wheel;
        std::istringstream in{std::string(rest)};
        float v = 0;
        while (in >> v)
            command.points.push_back(v);
        // The steps share the pixel check with X and Y and then get their own narrower bound:
        // "wheel 5 5 200" passes the first and fails the second.
        bool ok = in.eof() && command.points.size() == 3 &&
                  std::all_of(command.points.begin(), command.points.end(),
                              [](float p) { return std::isfinite(p) && std::fabs(p) <= DriverScript::MaxPixel; }) &&
                  std::fabs(command.points[2]) <= 100;
        if (!ok)
            return "wheel takes X Y and the steps, window pixels from -100000 to 100000 and -100 to 100 steps";
        return std::nullopt;
    }
    if (verb == "order" || verb == "hostile") {
        command.kind = verb == "order" ? Kind::Order : Kind::Hostile;
        std::istringstream in{std::string(rest)};
        std::vector<std::string> words;
        for (std::string w; in >> w;)
            words.push_back(w);
        // The whole word must be a number that fits int32_t, so "3a" and an overflowing id both
        // fail.
        auto number = [](const std::string& w, int32_t& out) {
            auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
            return ec == std::errc() && ptr == w.data() + w.size();
        };
        int32_t boat = 0, land = 0;
        if (command.kind == Kind::Hostile) {
            if (words.size() != 1 || !number(words[0], land))
                return "hostile takes a land id";
            command.numbers = {land};
            return std::nullopt;
        }
        static constexpr std::array<std::pair<std::string_view, Common::BoatState>, 3> kOrders{
            {{"explore", Common::BoatState::Search}, {"trade", Common::BoatState::Trade}, {"goto", Common::BoatState::Free}}};
        // A word count other than 3 yields end(), and the test below then stops before it touches
        // words[0] or words[2].
        auto what = words.size() == 3 ? std::find_if(kOrders.begin(), kOrders.end(), [&](const auto& o) { return o.first == words[1]; })
                                      : kOrders.end();
        if (what == kOrders.end() || !number(words[0], boat) || boat < 1 || !number(words[2], land))
            return "order takes a boat of the fleet from 1, explore, trade or goto, and a land id";
        // "order 2 trade 5" is stored as 2, the number of BoatState::Trade, 5. Run casts the
        // middle one back, so this sequence must match the indexes it uses.
        command.numbers = {boat, static_cast<int32_t>(what->second), land};
        return std::nullopt;
    }
    if (verb == "dump") {
        command.kind = Kind::Dump;
        if (!rest.empty())
            return "dump takes nothing";
        return std::nullopt;
    }
    if (verb == "shot") {
        command.kind = Kind::Shot;
        // A space, a slash of either kind or ".." refuses the name, so "menu-1" passes and
        // "../menu" does not.
        bool plain = IsSingleWord(rest) && rest.find_first_of("/\\") == std::string_view::npos && rest.find("..") == std::string_view::npos;
        if (!plain)
            return "shot takes a name without folders";
        command.path = rest;
        return std::nullopt;
    }
    return "unknown command \"" + std::string(verb) + "\"";
}

} // namespace

DriverScript DriverScript::Parse(std::string_view text, std::string_view source)
{
    DriverScript script;
    script.m_Source = source;
    int number = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        // With no "#" find gives npos and the whole line stays. Trim also drops the "\r" of a
        // "\r\n" ending, which the split at "\n" leaves behind.
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty())
            continue;
        Command command;
        command.line = number;
        if (auto error = ReadLine(line, command)) {
            Engine::Log::Error("Driver script {}:{}: {}; the line is skipped", source, number, *error);
            ++script.m_Skipped;
            continue;
        }
        script.m_Commands.push_back(std::move(command));
    }
    return script;
}

std::optional<DriverScript> DriverScript::Load(const std::string& path)
{
    Engine::FileReadError error;
    auto bytes = Engine::ReadWholeFile(path, MaxBytes, &error);
    if (!bytes) {
        Engine::Log::Error("Driver script cannot be read ({}): {}", error.reason, path);
        return std::nullopt;
    }
    // Parse copies what it keeps into strings, so the view of bytes need only last for this call.
    // The path becomes the source shown in later messages.
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), path);
}

int DriverScript::Run(GameDriver& driver, const ShotFn& shot, const ReportFn& report) const
{
    int failed = 0;
    auto tell = [&](const std::string& line) {
        if (report)
            report(line);
        else
            Engine::Log::Debug("{}", line);
    };
    // A failure is logged and counted but does not stop the run: a failed click followed by a
    // failed expect returns 2.
    auto fail = [&](const Command& c, const std::string& why) {
        Engine::Log::Error("Driver script {}:{}: {}", m_Source, c.line, why);
        ++failed;
    };
    for (const Command& c : m_Commands) {
        switch (c.kind) {
        case Kind::Wait:
            driver.RunFrames(c.frames);
            break;
        case Kind::Seconds:
            driver.RunSeconds(c.seconds);
            break;
        case Kind::Click:
            if (auto result = driver.Click(c.path); !result)
                fail(c, "click failed: " + result.reason);
            break;
        case Kind::Key:
            driver.PressKey(c.key);
            break;
        case Kind::Tap:
            // Indexing needs no check here, as ReadLine refuses a tap without two points, a drag
            // without four and a wheel without three.
            driver.Tap({c.points[0], c.points[1]});
            break;
        case Kind::Drag:
            driver.Drag({c.points[0], c.points[1]}, {c.points[2], c.points[3]});
            break;
        case Kind::Wheel:
            driver.RunFrameWith({Engine::WheelEvent{c.points[0], c.points[1], c.points[2]}});
            break;
        case Kind::Order:
            if (auto result = driver.OrderBoat(c.numbers[0], static_cast<Common::BoatState>(c.numbers[1]), c.numbers[2]); !result)
                fail(c, "order failed: " + result.reason);
            break;
        case Kind::Hostile:
            if (auto result = driver.MakeHostile(c.numbers[0]); !result)
                fail(c, "hostile failed: " + result.reason);
            break;
        case Kind::Text:
            if (auto text = driver.Text(c.path))
                tell(c.path + ": " + *text);
            else
                fail(c, "no text at " + c.path);
            break;
        case Kind::Expect: {
            auto text = driver.Text(c.path);
            if (!text)
                fail(c, "no text at " + c.path);
            else if (*text != c.text)
                fail(c, c.path + " reads \"" + *text + "\", not \"" + c.text + "\"");
            break;
        }
        case Kind::Dump:
            tell(driver.Dump());
            break;
        case Kind::Shot:
            // Only a warning, so a missing shot function leaves the returned count unchanged; a
            // shot function that returns false raises it.
            if (!shot)
                Engine::Log::Warning("Driver script {}:{}: shot {} skipped: no screen to take it from", m_Source, c.line, c.path);
            else if (!shot(c.path))
                fail(c, "shot " + c.path + " could not be saved");
            break;
        }
    }
    return failed;
}

} // namespace Kestrola::Vexo
