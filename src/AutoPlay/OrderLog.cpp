/*
 * One table describes each verb's word and values, and both directions go by it: EntryText writes
 * a line from it and ParseEntry reads one back, which keeps the two in step. Values are held as
 * 64-bit numbers, and the argument's type decides whether the text shows digits or a name. Parse
 * works line by line, wants the frame rate before any entry, and gives up at the first bad line.
 * Load and Save put a file around Parse and ToText.
 */
#include "AutoPlay/OrderLog.h"

#include "Common/EnumTraits.h"
#include "Common/Enums.h"
#include "Engine/FileRead.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>

namespace Kestrola::Vexo::AutoPlay {

namespace {

// Written by ToText; Parse neither demands nor compares it.
constexpr std::string_view kHeader = "# vexo order log 1";

enum class ArgType : uint8_t { Number, BoatState, AdType, AskKind, View };

// An empty name marks an unused place, so a verb's used values must come first in its array.
struct Arg {
    std::string_view name;
    ArgType type = ArgType::Number;
};

struct VerbForm {
    OrderVerb verb;
    std::string_view name;
    std::array<Arg, 3> args;
};

// A verb without a row here would be written as the first row's "ask". The words are the file
// format, so changing one makes saved logs unreadable, and the order of the values is the order in
// which the replay reads OrderEntry's args.
constexpr VerbForm kVerbs[] = {
    {OrderVerb::Ask, "ask", {Arg{"kind", ArgType::AskKind}}},
    {OrderVerb::Choose, "choose", {Arg{"country"}, Arg{"mode"}, Arg{"seed"}}},
    {OrderVerb::Pause, "pause", {Arg{"times"}}},
    {OrderVerb::Resume, "resume", {Arg{"times"}}},
    {OrderVerb::SendBoat, "send", {Arg{"boat"}, Arg{"state", ArgType::BoatState}, Arg{"land"}}},
    {OrderVerb::Settle, "settle", {Arg{"land"}}},
    {OrderVerb::QueueTask, "task", {Arg{"land"}}},
    {OrderVerb::CancelTask, "cancel-task", {Arg{"land"}}},
    {OrderVerb::Research, "research", {Arg{"building"}}},
    {OrderVerb::BuildBoat, "build-boat", {Arg{"type"}}},
    {OrderVerb::CancelBuild, "cancel-build", {Arg{"queue"}}},
    {OrderVerb::Cannons, "cannons", {Arg{"boat"}, Arg{"cannon"}, Arg{"num"}}},
    {OrderVerb::Sell, "sell", {Arg{"boat"}}},
    {OrderVerb::Battle, "battle", {Arg{"land"}, Arg{"force"}}},
    {OrderVerb::Advert, "advert", {Arg{"kind", ArgType::AdType}, Arg{"land"}}},
    {OrderVerb::DialogueClosed, "dialogue-closed", {Arg{"ask"}}},
    {OrderVerb::TipsClosed, "tips-closed", {Arg{"ask"}}},
    {OrderVerb::ResultConfirmed, "result-confirmed", {Arg{"ask"}}},
    {OrderVerb::FlagAcknowledged, "flag-removed", {Arg{"land"}}},
    {OrderVerb::ViewReady, "view-ready", {Arg{"view", ArgType::View}}},
};

// Indexed by AskKind's value, so the order must follow that enum: FightTips is 4 and finds
// "battle-tips".
constexpr std::string_view kAskNames[] = {"login", "result", "dialogue", "fade-tips", "battle-tips", "flag-removal"};
// By Logic::GameView.
constexpr std::string_view kViewNames[] = {"home", "gaming"};

// The index found is used as the enum's value: "gaming" gives 1.
template <size_t N>
std::optional<uint64_t> NameIndex(const std::string_view (&names)[N], std::string_view text)
{
    for (size_t i = 0; i < N; ++i)
        if (names[i] == text)
            return i;
    return std::nullopt;
}

const VerbForm& FormOf(OrderVerb verb)
{
    for (const auto& form : kVerbs)
        if (form.verb == verb)
            return form;
    return kVerbs[0];
}

// An ask kind or view beyond the names comes out as digits instead of reading past the array;
// ParseValue takes only names for these two.
std::string ValueText(ArgType type, uint64_t value)
{
    switch (type) {
    case ArgType::BoatState: return Common::EnumName(static_cast<Common::BoatState>(value));
    case ArgType::AdType: return Common::EnumName(static_cast<Common::AdType>(value));
    case ArgType::AskKind: return value < std::size(kAskNames) ? std::string(kAskNames[value]) : std::to_string(value);
    case ArgType::View: return value < std::size(kViewNames) ? std::string(kViewNames[value]) : std::to_string(value);
    case ArgType::Number: break;
    }
    return std::to_string(value);
}

std::optional<uint64_t> Number(std::string_view text)
{
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits that fit 64 bits: "12x" stops before the end, while "-1", an
    // empty text and an overflowing number fail as well.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::optional<uint64_t> ParseValue(ArgType type, std::string_view text)
{
    switch (type) {
    case ArgType::BoatState:
        if (auto state = Common::EnumFromName<Common::BoatState>(text))
            return static_cast<uint64_t>(*state);
        return std::nullopt;
    case ArgType::AdType:
        if (auto kind = Common::EnumFromName<Common::AdType>(text))
            return static_cast<uint64_t>(*kind);
        return std::nullopt;
    case ArgType::AskKind: return NameIndex(kAskNames, text);
    case ArgType::View: return NameIndex(kViewNames, text);
    case ArgType::Number: break;
    }
    return Number(text);
}

// Several spaces count as one gap, and a tab does not separate. The words point into the line, so
// they live no longer than its text.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        const size_t start = line.find_first_not_of(' ', at);
        if (start == std::string_view::npos)
            break;
        // The last word has no space after it; find then gives npos, which is cut to the line's
        // end.
        const size_t end = std::min(line.find(' ', start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// Why the words are no entry, or empty when they make one.
std::string ParseEntry(const std::vector<std::string_view>& words, int64_t asks, OrderEntry& entry)
{
    if (words.size() < 3)
        return "an entry is FRAME ANCHOR VERB ...";
    auto frame = Number(words[0]);
    // Compared while still unsigned, so the cast below cannot turn negative.
    if (!frame || *frame > static_cast<uint64_t>(OrderLog::MaxFrame))
        return "no frame number: " + std::string(words[0]);
    entry.frame = static_cast<int64_t>(*frame);
    if (words[1] == "input") {
        entry.anchor = Anchor::Input;
    } else if (words[1] == "logic") {
        entry.anchor = Anchor::AfterLogic;
    } else if (words[1].starts_with("ask:")) {
        auto ask = Number(words[1].substr(4));
        // The count passed in covers the asks declared so far, so an entry can refer only to an
        // ask above it, or to its own when it is the declaration.
        if (!ask || *ask == 0 || *ask > static_cast<uint64_t>(asks))
            return "no such ask: " + std::string(words[1]);
        entry.anchor = Anchor::Ask;
        entry.ask = static_cast<int64_t>(*ask);
    } else {
        return "unknown anchor: " + std::string(words[1]);
    }
    const VerbForm* form = nullptr;
    for (const auto& candidate : kVerbs)
        if (candidate.name == words[2])
            form = &candidate;
    if (!form)
        return "unknown verb: " + std::string(words[2]);
    entry.verb = form->verb;
    size_t argc = 0;
    // The first empty name ends the verb's values: "choose" has three, "settle" one.
    while (argc < form->args.size() && !form->args[argc].name.empty())
        ++argc;
    if (words.size() != 3 + argc)
        return fmt::format("{} takes {} values", form->name, argc);
    for (size_t i = 0; i < argc; ++i) {
        const auto& arg = form->args[i];
        std::string_view word = words[3 + i];
        // Values come in the table's order under their exact names. For "settle", "land=5" passes,
        // "landing=5" fails at the equals sign, and "land" alone fails on its length, which must
        // be tested before the character behind the name is read.
        if (!word.starts_with(arg.name) || word.size() <= arg.name.size() || word[arg.name.size()] != '=')
            return fmt::format("{} wants {}=… here, not {}", form->name, arg.name, word);
        auto value = ParseValue(arg.type, word.substr(arg.name.size() + 1));
        if (!value)
            return fmt::format("not a value of {}: {}", arg.name, word);
        // Places beyond the verb's values keep their default 0, which matters because entries are
        // compared with all three.
        entry.args[i] = *value;
    }
    return {};
}

} // namespace

const char* OrderLog::AskName(AskKind kind)
{
    const auto at = static_cast<size_t>(kind);
    // The names are whole string literals, so data() ends in a null character and can serve as a C
    // string.
    return at < std::size(kAskNames) ? kAskNames[at].data() : "?";
}

// Add leaves the ask count alone, so a new ask has to come through here; the number returned is
// what entries inside the ask carry.
int64_t OrderLog::AddAsk(int64_t frame, AskKind kind)
{
    const int64_t ask = ++m_Asks;
    m_Entries.push_back({frame, Anchor::Ask, ask, OrderVerb::Ask, {static_cast<uint64_t>(kind), 0, 0}});
    return ask;
}

std::string OrderLog::EntryText(const OrderEntry& entry)
{
    const VerbForm& form = FormOf(entry.verb);
    std::string line = fmt::format("{} {} {}", entry.frame,
                                   entry.anchor == Anchor::Input        ? std::string("input")
                                   : entry.anchor == Anchor::AfterLogic ? std::string("logic")
                                                                        : fmt::format("ask:{}", entry.ask),
                                   form.name);
    // A dialogue closed at frame 90 within ask 3 reads "90 ask:3 dialogue-closed ask=3".
    for (size_t i = 0; i < form.args.size() && !form.args[i].name.empty(); ++i)
        line += fmt::format(" {}={}", form.args[i].name, ValueText(form.args[i].type, entry.args[i]));
    return line;
}

std::string OrderLog::ToText() const
{
    // The frame rate has to stand before the entries, as Parse takes the first line that is no
    // comment for it.
    std::string text = fmt::format("{}\nfps {}\n", kHeader, m_Fps);
    for (const auto& entry : m_Entries)
        text += EntryText(entry) + '\n';
    return text;
}

std::optional<OrderLog> OrderLog::Parse(std::string_view text, std::string& error)
{
    std::optional<OrderLog> log;
    int number = 0;
    while (!text.empty()) {
        // Comments and blank lines count too, so an error names the line an editor shows.
        ++number;
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // Steps over the newline as well, unless the last line has none and the text ends there.
        text.remove_prefix(std::min(end + 1, text.size()));
        // Lines ending in a carriage return and newline are read like the others.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const auto words = Words(line);
        // The header is a comment too.
        if (words.empty() || words[0].starts_with('#'))
            continue;
        auto fail = [&](const std::string& why) {
            error = fmt::format("order log line {}: {}", number, why);
            return std::nullopt;
        };
        if (!log) {
            auto fps = words.size() == 2 && words[0] == "fps" ? Number(words[1]) : std::nullopt;
            if (!fps || *fps < 1 || *fps > 1000)
                return fail("the log begins with \"fps N\", N from 1 to 1000");
            log.emplace(static_cast<int>(*fps));
            continue;
        }
        OrderEntry entry;
        // An ask is numbered by its place among the asks; its own line names the next one.
        const bool declaresAsk = words.size() >= 3 && words[2] == "ask";
        const std::string why = ParseEntry(words, log->m_Asks + (declaresAsk ? 1 : 0), entry);
        if (!why.empty())
            return fail(why);
        // After two asks the next declaration must be "ask:3". ParseEntry would let "ask:2"
        // through as a known ask, and an ask under "input" too, so both are refused here.
        if (entry.verb == OrderVerb::Ask && (entry.anchor != Anchor::Ask || entry.ask != log->m_Asks + 1))
            return fail(fmt::format("asks are numbered in order: this is ask {}", log->m_Asks + 1));
        // Entries may share a frame, but the replay's cursor stops at the first later one and so
        // relies on frames never falling.
        if (!log->m_Entries.empty() && entry.frame < log->m_Entries.back().frame)
            return fail("frames go back");
        if (entry.verb == OrderVerb::Ask)
            ++log->m_Asks;
        log->m_Entries.push_back(entry);
    }
    // Reached with no log when the text is empty or holds nothing but comments.
    if (!log)
        error = "order log: no \"fps N\" line";
    return log;
}

std::optional<OrderLog> OrderLog::Load(const std::string& path, std::string& error)
{
    Engine::FileReadError read;
    auto bytes = Engine::ReadWholeFile(path, MaxBytes, &read);
    if (!bytes) {
        error = fmt::format("order log {} cannot be read: {}", path, read.reason);
        return std::nullopt;
    }
    // Entries hold numbers and no views of the text, so the bytes may go once Parse returns.
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
}

bool OrderLog::Save(const std::string& path, std::string& error) const
{
    // Binary mode keeps the line ends as written on every platform; the file's former content is
    // gone once it opens.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string text = ToText();
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // A failed open shows here too, as it leaves the stream in a failed state that the write does
    // not clear.
    if (out.good())
        return true;
    error = "order log " + path + " cannot be written";
    return false;
}

} // namespace Kestrola::Vexo::AutoPlay
