/*
 * Keeps the registry of running battles and lines up their results. Other logic starts and feeds
 * battles through the entry object registered in OnInit, which looks the battle up by land id and
 * passes the call on. A decided battle comes back through NoticeFightTips, and its last step calls
 * FinishFightTips, which gives the next one its turn. The battles are held in static members, so
 * they do not depend on the instance.
 */
#include "Logic/Fight/FightLogic.h"

#include "Logic/Fight/FightTipsQueue.h"
#include "Logic/Player/FightEntry.h"
#include "Logic/Player/RoleData.h"

#include <algorithm>

namespace Kestrola::Vexo::Logic::Fight {

namespace {

// How the lands, boats and forces reach the battles.
class Entry final : public Player::IFightEntry {
public:
    bool StartFight(const std::shared_ptr<Player::RoleData>& role, bool isAuto) override
    {
        return FightLogic::StartFight(role, isAuto);
    }
    bool HasFight(int32_t landId) const override { return FightLogic::GetFightLandData(landId) != nullptr; }
    void AddNewBoatEvent(int32_t landId, const std::shared_ptr<Boat::BoatData>& boat) override
    {
        if (auto fight = FightLogic::GetFightLandData(landId))
            fight->AddNewBoatEvent(boat);
    }
    std::vector<std::shared_ptr<Buff::BuffData>> TempBuffList(int32_t landId) const override
    {
        auto fight = FightLogic::GetFightLandData(landId);
        // No battle and a battle without buffs both give an empty list; otherwise the caller gets
        // a copy.
        return fight && fight->TempBuffList() ? *fight->TempBuffList() : FightLandData::BuffList{};
    }
    void AddEnemyBoats(const Player::RoleData& role, const std::vector<std::shared_ptr<Boat::BoatData>>& boats) override
    {
        if (auto fight = FightLogic::GetFightLandData(role.CurLandId()))
            fight->AddEnemyBoats(role, boats);
    }
};

Entry s_Entry;

} // namespace

std::unique_ptr<FightLogic> FightLogic::s_Instance;
std::vector<std::shared_ptr<FightLandData>> FightLogic::s_DicFightLandMap;
std::deque<std::shared_ptr<FightLandData>> FightLogic::s_LandTipsQueue;
std::shared_ptr<FightLandData> FightLogic::s_CurFightFinish;

FightLogic& FightLogic::Instance()
{
    if (!s_Instance)
        s_Instance = std::make_unique<FightLogic>();
    return *s_Instance;
}

void FightLogic::OnInit() { Player::SetFightEntry(&s_Entry); }

bool FightLogic::StartFight(const std::shared_ptr<Player::RoleData>& role, bool isAuto)
{
    if (!role)
        return false;
    auto fight = GetFightLandData(role->CurLandId());
    if (!fight) {
        fight = FightLandData::Create(role->CurLandId(), isAuto);
        if (!fight)
            return false;
        // Registered before the rival is added, because AddEnemyFight may end the battle at once
        // when neither side can do damage, and that takes it out of the registry; added
        // afterwards, a finished battle would stay listed.
        s_DicFightLandMap.push_back(fight);
    }
    fight->AddEnemyFight(role);
    return true;
}

std::shared_ptr<FightLandData> FightLogic::GetFightLandData(int32_t landId)
{
    auto it = std::find_if(s_DicFightLandMap.begin(), s_DicFightLandMap.end(),
                           [landId](const auto& fight) { return fight->LandId() == landId; });
    return it != s_DicFightLandMap.end() ? *it : nullptr;
}

void FightLogic::FinitshFight(int32_t landId)
{
    auto it = std::find_if(s_DicFightLandMap.begin(), s_DicFightLandMap.end(),
                           [landId](const auto& fight) { return fight->LandId() == landId; });
    if (it != s_DicFightLandMap.end())
        s_DicFightLandMap.erase(it);
}

void FightLogic::NoticeFightTips(const std::shared_ptr<FightLandData>& fight)
{
    s_LandTipsQueue.push_back(fight);
    if (!s_CurFightFinish)
        FinishFightTips();
}

void FightLogic::FinishFightTips()
{
    if (s_LandTipsQueue.empty()) {
        s_CurFightFinish.reset();
        return;
    }
    // With battles A and B decided in that order, A shows while B waits; A's last step comes here,
    // B becomes current and its first step runs inside this call.
    s_CurFightFinish = std::move(s_LandTipsQueue.front());
    s_LandTipsQueue.pop_front();
    s_CurFightFinish->RunEffectEvent();
}

void FightLogic::OnAdAttributeEvent(Common::AdType eType, int32_t landId)
{
    if (auto fight = GetFightLandData(landId))
        fight->OnAdRewardSucEvent(eType);
}

int32_t FightLogic::AdRewardBuffValue(Common::AdType eType, int32_t landId)
{
    auto fight = GetFightLandData(landId);
    return fight ? fight->AdRewardBuffValue(eType) : 0;
}

void FightLogic::OnDestroy()
{
    // The list is moved out first, so nothing a battle does while it is destroyed can change the
    // list being walked.
    auto fights = std::move(s_DicFightLandMap);
    s_DicFightLandMap.clear();
    for (const auto& fight : fights)
        fight->OnDestroy();
    s_LandTipsQueue.clear();
    s_CurFightFinish.reset();
    FightTipsQueue::Clear();
}

} // namespace Kestrola::Vexo::Logic::Fight
