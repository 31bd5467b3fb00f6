#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrola::Vexo::AutoPlay {

// What the logic asks of the screens: the windows it shows and the map's part in a battle's
// result.
enum class AskKind : uint8_t { Login, Result, Dialogue, FadeTips, FightTips, FlagRemoval };

// Where in its frame an entry acted, and so where a replay makes it act.
enum class Anchor : uint8_t {
    Input,      // after the frame's input events, before the logic's update
    AfterLogic, // after the logic's update, before the views'
    Ask,        // while the logic asked the screens something (the ask's number)
};

enum class OrderVerb : uint8_t {
    Ask,              // kind: the logic asks; its answers inside are anchored to it
    Choose,           // country, mode, seed: a game is chosen
    Pause,            // times: the calendar was paused that many times
    Resume,           // times: and resumed
    SendBoat,         // boat (in fleet order), state, land: the order window's confirm
    Settle,           // land: the land detail's settlement or hire
    QueueTask,        // land: a paid task queued
    CancelTask,       // land: a queued task cancelled with its refund
    Research,         // building: the research window's button
    BuildBoat,        // type: the shipyard's build
    CancelBuild,      // queue (its place): an order taken off with its refund
    Cannons,          // boat, cannon, num: the cannon window's confirm
    Sell,             // boat: the sale confirmed
    Battle,           // land, force (in the hostility list's order): a battle started
    Advert,           // kind, land: an advert watched for a battle
    DialogueClosed,   // ask: the dialogue window of that ask was closed
    TipsClosed,       // ask: the battle tips of that ask were closed
    ResultConfirmed,  // ask: the result of that ask was confirmed
    FlagAcknowledged, // land: the map took the beaten side's flag away
    ViewReady,        // view: a full-screen view asked for in a game was shown
};

// One thing that moved the logic from outside, at its frame.
struct OrderEntry {
    int64_t frame = 0;
    Anchor anchor = Anchor::Input;
    int64_t ask = 0; // the ask it acted in, for Anchor::Ask
    OrderVerb verb = OrderVerb::Pause;
    std::array<uint64_t, 3> args{};

    bool operator==(const OrderEntry&) const = default;
};

// The order log of a game played through the screens: everything that moved the logic from
// outside, in the order it did, each with its frame number and its place in the frame. As
// text it is one entry a line, "FRAME ANCHOR VERB NAME=VALUE ...", after a header naming
// the frame rate; the anchor is "input", "logic" or "ask:N".
class OrderLog {
public:
    static constexpr size_t MaxBytes = 64u << 20;
    static constexpr int64_t MaxFrame = int64_t{1} << 40;

    explicit OrderLog(int fps = 60) : m_Fps(fps) {}

    int Fps() const { return m_Fps; }
    const std::vector<OrderEntry>& Entries() const { return m_Entries; }
    void Add(const OrderEntry& entry) { m_Entries.push_back(entry); }
    int64_t Asks() const { return m_Asks; }
    // A new ask, numbered from 1; its entry is added.
    int64_t AddAsk(int64_t frame, AskKind kind);

    std::string ToText() const;
    // The text of one entry, as a line of the log without its end.
    static std::string EntryText(const OrderEntry& entry);
    // None when a line cannot be read; the error names the line and why.
    static std::optional<OrderLog> Parse(std::string_view text, std::string& error);
    static std::optional<OrderLog> Load(const std::string& path, std::string& error);
    bool Save(const std::string& path, std::string& error) const;

    static const char* AskName(AskKind kind);

private:
    int m_Fps;
    int64_t m_Asks = 0;
    std::vector<OrderEntry> m_Entries;
};

} // namespace Kestrola::Vexo::AutoPlay
