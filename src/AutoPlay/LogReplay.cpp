/*
 * The log's entries take three ways: those inside an ask wait for that ask's number, view entries
 * wait for a view's task, and the rest are walked by one cursor as the frames reach their input
 * and after-logic places. Orders end in Apply, which looks up their targets in the live game and
 * so depends on everything applied before. A mismatch is noted once and play goes on. Frames must
 * be given in rising order, input before after-logic.
 */
#include "AutoPlay/LogReplay.h"

#include "AutoPlay/Orders.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Boat/CannonData.h"
#include "Logic/Building/BuildingData.h"
#include "Logic/Building/BuildingListData.h"
#include "Logic/Building/BuildingLogic.h"
#include "Logic/Fight/FightLandData.h"
#include "Logic/Fight/FightLogic.h"
#include "Logic/Land/LandData.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/RoleData.h"
#include "Logic/Time/TimeLogic.h"

#include <fmt/format.h>

namespace Kestrola::Vexo::AutoPlay {

using Logic::Boat::BoatLogic;

namespace {

// The index is a place in the fleet as it is now, so it names the logged boat only while the fleet
// has grown and shrunk as it did in the logged game.
PlayerHands::BoatPtr Boat(uint64_t index)
{
    const auto& fleet = BoatLogic::CurAllBoatDataList();
    return index < fleet.size() ? fleet[index] : nullptr;
}

PlayerHands::LandPtr Land(uint64_t id)
{
    return id <= INT32_MAX ? Logic::Land::LandLogic::GetLandDataById(static_cast<int32_t>(id)) : nullptr;
}

// The pointer returned does not own the building. Rows may hold empty places, hence the null test.
Logic::Building::BuildingData* Building(uint64_t id)
{
    for (const auto& tree : Logic::Building::BuildingLogic::BuildingDataList())
        for (const auto& row : tree->BuildingDataList())
            for (const auto& building : row)
                if (building && static_cast<uint64_t>(building->BuildingId()) == id)
                    return building.get();
    return nullptr;
}

std::shared_ptr<Logic::Boat::CannonData> Cannon(uint64_t id)
{
    for (const auto& cannon : BoatLogic::AllCannons())
        if (static_cast<uint64_t>(cannon->Id()) == id)
            return cannon;
    return nullptr;
}

// Values that do not fit become -1 instead of wrapping: 4294967297 would otherwise be taken for 1.
int32_t Id(uint64_t value) { return value <= INT32_MAX ? static_cast<int32_t>(value) : -1; }

} // namespace

LogReplay::LogReplay(const OrderLog& log) : m_Log(log)
{
    // The pointers lead into the log's own vector, so the log must outlive the replay and take no
    // further entries meanwhile. In a parsed log the first entry kept for an ask is its
    // declaration.
    for (const auto& entry : m_Log.Entries())
        if (entry.anchor == Anchor::Ask)
            m_AskEntries[entry.ask].push_back(&entry);
        else if (entry.verb == OrderVerb::ViewReady)
            m_ViewEntries.push_back(&entry);
}

int64_t LogReplay::LastFrame() const { return m_Log.Entries().empty() ? 0 : m_Log.Entries().back().frame; }

void LogReplay::Diverged(const OrderEntry& entry, const std::string& why)
{
    // Later departures may merely follow from the first, so they are dropped.
    if (m_Divergence.empty())
        m_Divergence = fmt::format("the replay left the order log at \"{}\": {}", OrderLog::EntryText(entry), why);
}

void LogReplay::AtInput(HeadlessGame& game, int64_t frame) { RunAnchored(game, frame, Anchor::Input); }

void LogReplay::AfterLogic(HeadlessGame& game, int64_t frame) { RunAnchored(game, frame, Anchor::AfterLogic); }

void LogReplay::RunAnchored(HeadlessGame& game, int64_t frame, Anchor anchor)
{
    // ViewReady reads these two to tell whether the frame's logic update is already over.
    m_AtFrame = frame;
    m_At = anchor;
    const auto& entries = m_Log.Entries();
    while (m_Next < entries.size()) {
        const OrderEntry& entry = entries[m_Next];
        // These act elsewhere, but the cursor has to step over them or it would never reach the
        // entries behind them.
        if (entry.anchor == Anchor::Ask || entry.verb == OrderVerb::ViewReady) {
            ++m_Next;
            continue;
        }
        // After the logic of frame 12, entries of frame 11 and input entries of frame 12 have
        // passed and are reported without acting, a logic entry of frame 12 acts, and one of frame
        // 13 ends the walk until later.
        const bool passed = entry.frame < frame || (entry.frame == frame && entry.anchor == Anchor::Input &&
                                                     anchor == Anchor::AfterLogic);
        if (!passed && (entry.frame != frame || entry.anchor != anchor))
            return;
        ++m_Next;
        if (passed)
            Diverged(entry, "its frame went by");
        else
            Apply(game, entry);
    }
}

void LogReplay::OnAsk(HeadlessGame& game, AskKind kind)
{
    // Counted from 1 as the log does, and also for asks the log lacks, so the number is simply how
    // many times the logic has asked.
    const int64_t ask = ++m_Asked;
    auto found = m_AskEntries.find(ask);
    if (found == m_AskEntries.end()) {
        // There is no entry to quote, so the message is set directly and keeps the first-only rule
        // itself.
        if (m_Divergence.empty())
            m_Divergence = fmt::format("the replay left the order log: ask {} ({}) at frame {} is not in it", ask,
                                       OrderLog::AskName(kind), game.Frame());
        return;
    }
    const auto& entries = found->second;
    // The declaration holds the expected kind and frame; the entries after it are what happened
    // inside the ask.
    const OrderEntry& declared = *entries.front();
    // The start-up takes its own frames on each way; the login is asked for once at its end.
    if (declared.args[0] != static_cast<uint64_t>(kind) || (kind != AskKind::Login && declared.frame != game.Frame()))
        Diverged(declared, fmt::format("here the logic asked for {} at frame {}", OrderLog::AskName(kind), game.Frame()));
    // Stored before the loop, as an entry of this very ask may close the tips.
    if (kind == AskKind::FightTips)
        m_TipsOfAsk[ask] = game.Windows().OpenFightTips();
    for (size_t i = 1; i < entries.size(); ++i)
        Apply(game, *entries[i]);
}

bool LogReplay::ViewReady(HeadlessGame& game, Logic::GameView view)
{
    // Saying no here would leave the view's task waiting for good, as no entry is left that could
    // release it.
    if (m_NextView == m_ViewEntries.size()) {
        if (m_Divergence.empty())
            m_Divergence = fmt::format("the replay left the order log: a view asked for at frame {} is not in it", game.Frame());
        return true;
    }
    const OrderEntry& entry = *m_ViewEntries[m_NextView];
    // Shown after the logic's update, the view was not ready in the frame's input yet.
    const bool afterLogic = m_AtFrame == game.Frame() && m_At == Anchor::AfterLogic;
    // An entry for frame 40 after the logic is refused in frame 39 and in frame 40 until
    // AfterLogic has run; an input entry for frame 40 is granted at any step of that frame.
    if (entry.frame > game.Frame() || (entry.frame == game.Frame() && entry.anchor == Anchor::AfterLogic && !afterLogic))
        return false;
    // The entry is used up even when it does not match, so the next view meets the next entry.
    ++m_NextView;
    if (entry.args[0] != static_cast<uint64_t>(view))
        Diverged(entry, "another view was asked for here");
    else if (entry.frame < game.Frame())
        Diverged(entry, "its frame went by");
    return true;
}

void LogReplay::Apply(HeadlessGame& game, const OrderEntry& entry)
{
    const auto& a = entry.args;
    // Passes its test through, so that a case can report a missing target and guard its order in
    // one condition.
    auto need = [&](bool found, const char* what) {
        if (!found)
            Diverged(entry, fmt::format("no such {} here", what));
        return found;
    };
    switch (entry.verb) {
    case OrderVerb::Ask: return;
    case OrderVerb::Choose: {
        m_Setup = GameSetup{Id(a[0]), Id(a[1]), a[2]};
        if (const std::string refused = game.ChooseNow(m_Setup); !refused.empty())
            Diverged(entry, refused);
        return;
    }
    case OrderVerb::Pause:
    case OrderVerb::Resume:
        // The cap keeps a huge count in the log from stalling the replay.
        for (uint64_t i = 0; i < a[0] && i < 1000; ++i)
            entry.verb == OrderVerb::Pause ? Logic::Time::TimeLogic::OnPause() : Logic::Time::TimeLogic::OnResume();
        return;
    case OrderVerb::SendBoat:
        if (auto boat = Boat(a[0]); need(boat != nullptr, "boat"))
            Orders::SendBoat(boat, static_cast<Common::BoatState>(a[1]), Id(a[2]));
        return;
    case OrderVerb::Settle:
    case OrderVerb::QueueTask:
    case OrderVerb::CancelTask:
        if (auto land = Land(a[0]); need(land != nullptr, "land")) {
            if (entry.verb == OrderVerb::Settle)
                Orders::Settle(*land);
            else if (entry.verb == OrderVerb::QueueTask)
                Orders::QueueTask(*land);
            else
                Orders::CancelTask(*land);
        }
        return;
    case OrderVerb::Research:
        if (auto* building = Building(a[0]); need(building != nullptr, "building"))
            Orders::Research(*building);
        return;
    case OrderVerb::BuildBoat: Orders::BuildBoat(Id(a[0])); return;
    case OrderVerb::CancelBuild: {
        const auto& queue = BoatLogic::AllBuildingBoatList();
        if (need(a[0] < queue.size(), "place in the shipyard's queue"))
            Orders::CancelBuild(queue[a[0]]);
        return;
    }
    case OrderVerb::Cannons: {
        auto boat = Boat(a[0]);
        auto cannon = Cannon(a[1]);
        if (need(boat && cannon, "boat or cannon"))
            Orders::AddCannons(boat, *cannon, Id(a[2]));
        return;
    }
    case OrderVerb::Sell:
        if (auto boat = Boat(a[0]); need(boat != nullptr, "boat"))
            Orders::SellBoat(boat);
        return;
    case OrderVerb::Battle: {
        auto land = Land(a[0]);
        // A missing land gives an empty list, so the one range check below covers both no land and
        // no such force.
        const auto roles = land ? land->GetRoleDatas() : decltype(land->GetRoleDatas()){};
        if (need(a[1] < roles.size(), "force"))
            Orders::Battle(*land, roles[a[1]]);
        return;
    }
    case OrderVerb::Advert: Orders::Advert(static_cast<Common::AdType>(a[0]), Id(a[1])); return;
    case OrderVerb::DialogueClosed: need(game.Windows().CloseDialogue(), "dialogue open"); return;
    case OrderVerb::TipsClosed: {
        auto tips = m_TipsOfAsk.find(static_cast<int64_t>(a[0]));
        // Comparing pointers tells whether the open tips are still those of the named ask; newer
        // tips in their place stay open and the entry counts as a divergence.
        const bool open = tips != m_TipsOfAsk.end() && tips->second && tips->second == game.Windows().OpenFightTips();
        if (need(open, "battle tips open from that ask"))
            game.Windows().CloseFightTips();
        // Forgotten whether they were closed or not, which also lets go of the shared tips.
        if (tips != m_TipsOfAsk.end())
            m_TipsOfAsk.erase(tips);
        return;
    }
    case OrderVerb::ResultConfirmed: need(game.Windows().ConfirmResult(), "result open"); return;
    case OrderVerb::ViewReady: return;
    case OrderVerb::FlagAcknowledged:
        if (auto fight = Logic::Fight::FightLogic::GetFightLandData(Id(a[0])); need(fight != nullptr, "battle"))
            fight->DoEffectEvent();
        return;
    }
}

} // namespace Kestrola::Vexo::AutoPlay
