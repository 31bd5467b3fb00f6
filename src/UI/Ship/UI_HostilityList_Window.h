#pragma once
#include "Toolkit/List.h"
#include "UI/Ship/UI_HostilityInfo_Item.h"
#include "UI/WindowEx.h"

#include <map>
#include <memory>
#include <vector>

namespace Kestrola::Vexo::Logic::Land {
class LandData;
}

namespace Kestrola::Vexo::UI::Ship {

// The forces on a land (the window's data, a std::shared_ptr<LandData>), each with its
// figures and buttons to look over its ships or fight it. No battle starts while one of
// them already fights; a force that leaves the land while the list is open leaves the list.
class UI_HostilityList_Window final : public WindowEx {
public:
    UI_HostilityList_Window();

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    void RefreshList();
    void RenderListHostilityItem(int index, Toolkit::Object& obj);
    void OnLookOverEvent(const std::shared_ptr<Logic::Player::RoleData>& role);
    void OnBattleEvent(const std::shared_ptr<Logic::Player::RoleData>& role);
    // A force of the land fights: no other battle may start from the list.
    bool AnyFights() const;
    void OnLandFightFinish(int32_t landId);

    std::shared_ptr<Toolkit::List> m_HostilityList;
    std::weak_ptr<Logic::Land::LandData> m_LandData;
    int32_t m_LandId = 0;
    std::vector<std::weak_ptr<Logic::Player::RoleData>> m_RoleDataList;
    std::map<const Toolkit::Object*, std::unique_ptr<UI_HostilityInfo_Item>> m_DicHostilityMap;
    Common::Callback<int32_t> m_OnFightFinish;
    // The list's and the pane's sizes as the package gives them.
    float m_ListMaxHeight = 0;
    float m_ListBottom = 0;
    float m_PaneHeight = 0;
};

} // namespace Kestrola::Vexo::UI::Ship
