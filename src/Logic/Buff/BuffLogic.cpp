/*
 * Stores the player's buffs in a vector sorted by id, with two indexes that must change along with
 * it: pointers by small id and flags by kind. AddBuff diverts the hostility ids, creates a missing
 * entry from its table row and leaves the adding to BuffData. A lookup by kind resolves to a table
 * row first and then to the buff held under that row's id. The state is static, so OnDestroy has
 * to empty all of it between games.
 */
#include "Logic/Buff/BuffLogic.h"

#include "Data/Buff/BuffDataMgr.h"
#include "Data/Initial/InitialInfo.h"
#include "Data/StaticData.h"
#include "Logic/Buff/BuffEffects.h"

#include <algorithm>

namespace Kestrola::Vexo::Logic::Buff {

using Common::BuffType;

// Each buff sits behind a unique_ptr, so the raw pointers in s_BySmallId and s_KindAnswers stay
// valid when an insertion shifts the entries.
std::vector<BuffLogic::Entry> BuffLogic::m_DicBuff;
std::array<const BuffData*, 256> BuffLogic::s_BySmallId{};
std::array<bool, 256> BuffLogic::s_HeldKinds{};
std::vector<BuffLogic::KindAnswer> BuffLogic::s_KindAnswers;
int BuffLogic::s_KeepingAnswers = 0;

namespace {

// Gives the first entry whose id is not below buffId: either the match or the place where a new
// entry keeps the order.
template <typename Entries>
auto LowerBound(Entries& entries, int32_t buffId)
{
    return std::lower_bound(entries.begin(), entries.end(), buffId,
                            [](const auto& entry, int32_t id) { return entry.first < id; });
}

} // namespace

BuffLogic& BuffLogic::Instance()
{
    static BuffLogic instance;
    return instance;
}

void BuffLogic::AddBuff(int32_t buffId, int32_t value)
{
    if (buffId == static_cast<int32_t>(BuffType::RegimeEnemyValue)) {
        BuffEffects::ReduceRegimeEnemyValue(value);
        return;
    }
    if (buffId == static_cast<int32_t>(BuffType::AboriginalEnemyValue)) {
        BuffEffects::ReduceAboriginalEnemyValue(value);
        return;
    }
    auto it = LowerBound(m_DicBuff, buffId);
    if (it == m_DicBuff.end() || it->first != buffId) {
        const auto* info = Data::StaticData::BuffMgr().FindNamedBuff(buffId, "BuffLogic AddBuff");
        if (!info)
            return;
        // May recompute the fleet with the buffs held so far. The iterator found above is used
        // again afterwards, so nothing reached from here may add or remove a buff.
        BuffEffects::BeforeAdding(info->SubType());
        // A kept answer of null would be wrong once this buff exists. Raising a held buff needs no
        // clearing, as its pointer stays the same.
        s_KindAnswers.clear();
        it = m_DicBuff.emplace(it, buffId, std::make_unique<BuffData>(*info));
        if (buffId >= 0 && static_cast<size_t>(buffId) < s_BySmallId.size())
            s_BySmallId[static_cast<size_t>(buffId)] = it->second.get();
        if (const auto kind = static_cast<size_t>(it->second->BuffType()); kind < s_HeldKinds.size())
            s_HeldKinds[kind] = true;
    } else {
        BuffEffects::BeforeAdding(it->second->BuffType());
    }
    // Comes after both indexes are set, because this call may recompute the fleet, which has to
    // find the new buff.
    it->second->IncreaseBuffValue(value);
}

const BuffData* BuffLogic::GetBuffData(int32_t buffId)
{
    // For ids 0 to 255 an empty slot already means the buff is not held, so no search follows.
    if (buffId >= 0 && static_cast<size_t>(buffId) < s_BySmallId.size())
        return s_BySmallId[static_cast<size_t>(buffId)];
    auto it = LowerBound(m_DicBuff, buffId);
    return it == m_DicBuff.end() || it->first != buffId ? nullptr : it->second.get();
}

bool BuffLogic::HoldsKind(BuffType type)
{
    const auto kind = static_cast<size_t>(type);
    // A kind too large for the flags counts as held, which sends the caller on to the full lookup
    // instead of a false miss.
    return kind >= s_HeldKinds.size() || s_HeldKinds[kind];
}

const BuffData* BuffLogic::ByKind(BuffType type, int32_t param1, int32_t param2, bool byBoth)
{
    if (!HoldsKind(type))
        return nullptr;
    // Misses are kept too, so a null found here is a real answer. byBoth is part of the key
    // because a lookup by one parameter stores 0 as param2.
    if (s_KeepingAnswers > 0)
        for (const auto& kept : s_KindAnswers)
            if (kept.type == type && kept.param1 == param1 && kept.param2 == param2 && kept.byBoth == byBoth)
                return kept.found;
    const auto& table = Data::StaticData::BuffMgr();
    const auto* info = byBoth ? table.GetBuffInfo(type, param1, param2) : table.GetBuffInfo(type, param1);
    const BuffData* found = info ? GetBuffData(info->BuffId()) : nullptr;
    if (s_KeepingAnswers > 0)
        s_KindAnswers.push_back({type, param1, param2, byBoth, found});
    return found;
}

const BuffData* BuffLogic::GetBuffData(BuffType type, int32_t parameter) { return ByKind(type, parameter, 0, false); }

const BuffData* BuffLogic::GetBuffData(BuffType type, int32_t param1, int32_t param2)
{
    return ByKind(type, param1, param2, true);
}

BuffLogic::KindAnswersKept::KindAnswersKept() { ++s_KeepingAnswers; }

BuffLogic::KindAnswersKept::~KindAnswersKept()
{
    // Guards may nest: the answers go when the last one ends.
    if (--s_KeepingAnswers == 0)
        s_KindAnswers.clear();
}

void BuffLogic::OnInit(const Data::Initial::InitialInfo& info)
{
    // The starting fleet is raised once by the country's attribute buffs in a row.
    BuffEffects::FleetRefreshOnce once;
    for (const auto& entry : info.BuffList())
        AddBuff(entry.BuffId(), entry.Value());
}

void BuffLogic::OnDestroy()
{
    m_DicBuff.clear();
    s_BySmallId.fill(nullptr);
    s_HeldKinds.fill(false);
    s_KindAnswers.clear();
}

} // namespace Kestrola::Vexo::Logic::Buff
