#pragma once
#include "Common/Enums.h"
#include "Logic/BaseLogic.h"
#include "Logic/Fight/FightLandData.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace Kestrola::Vexo::Logic::Player {
class RoleData;
}

namespace Kestrola::Vexo::Logic::Fight {

// The running battles by land, and the results waiting to be shown: one battle's result
// at a time, in the order the results came.
class FightLogic final : public BaseLogic {
public:
    static FightLogic& Instance();

    // A game is set up: the lands, boats and forces reach their battles through here.
    static void OnInit();

    // A battle on the role's land against the role, made when none runs there; false when
    // the land has no state. An automatic battle is a rival's attack.
    static bool StartFight(const std::shared_ptr<Player::RoleData>& role) { return StartFight(role, true); }
    static bool StartFight(const std::shared_ptr<Player::RoleData>& role, bool isAuto);
    static std::shared_ptr<FightLandData> GetFightLandData(int32_t landId);
    static void FinitshFight(int32_t landId);
    // A battle's result waits its turn to be shown.
    static void NoticeFightTips(const std::shared_ptr<FightLandData>& fight);
    // The shown result is done: the next one's turn.
    static void FinishFightTips();
    static void OnAdAttributeEvent(Common::AdType eType, int32_t landId);
    static int32_t AdRewardBuffValue(Common::AdType eType, int32_t landId);
    // The game ends: every battle gives its boats' and its own timers back.
    void OnDestroy() override;

    // The running battles in the order they began.
    static const std::vector<std::shared_ptr<FightLandData>>& DicFightLandMap() { return s_DicFightLandMap; }
    static const std::shared_ptr<FightLandData>& CurFightFinish() { return s_CurFightFinish; }
    static const std::deque<std::shared_ptr<FightLandData>>& LandTipsQueue() { return s_LandTipsQueue; }

private:
    static std::unique_ptr<FightLogic> s_Instance;
    static std::vector<std::shared_ptr<FightLandData>> s_DicFightLandMap;
    static std::deque<std::shared_ptr<FightLandData>> s_LandTipsQueue;
    static std::shared_ptr<FightLandData> s_CurFightFinish;
};

} // namespace Kestrola::Vexo::Logic::Fight
