#pragma once
#include "Common/Enums.h"
#include "Toolkit/Button.h"
#include "Toolkit/Controller.h"
#include "Toolkit/List.h"
#include "Toolkit/TextField.h"
#include "Common/Callback.h"
#include "UI/CostText.h"
#include "UI/ItemMap.h"
#include "UI/Ship/UI_BuildBoat_BoatItem.h"
#include "UI/Ship/UI_BuildBoat_BuildingItem.h"
#include "UI/WindowEx.h"

#include <map>
#include <memory>
#include <vector>

namespace Kestrola::Vexo::UI::Ship {

// The shipyard: the catalogue of boat types with the chosen one's attributes, build time
// and cost, its build button within the fleet's limit and the coin, and the queue of
// orders with their progress and cancel buttons.
class UI_BuildBoat_Window final : public WindowEx {
public:
    UI_BuildBoat_Window();

    void OnSelectBoatEvent(std::shared_ptr<Logic::Boat::BoatBaseData> boat);
    void OnSelectBoatBuildEvent();
    // Refunds the order once, and only while it is still queued.
    void OnCancelBuildingEvent(UI_BuildBoat_BuildingItem& item);
    // The cost after the shipyard's coin buff.
    static uint64_t BuildingBoatCoinBuff(int32_t coin);

    std::shared_ptr<Logic::Boat::BoatBaseData> CurSelectBoatData() const { return m_CurSelectBoatData.lock(); }
    const std::vector<UI_BuildBoat_BuildingItem*>& BuildBoatList() const { return m_BuildBoatList; }

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    void RenderListBoatItem(int index, Toolkit::Object& obj);
    void OnRefreshSelectEvent();
    void AddBuildingBoat(const std::shared_ptr<Logic::Boat::BuildingBoatData>& entry);
    void OnBuildingItemGone(UI_BuildBoat_BuildingItem& item);
    void RefreshCost();
    void RefreshQueueHint();

    std::shared_ptr<Toolkit::Controller> m_SelectedCtrl;
    std::shared_ptr<Toolkit::List> m_BoatList;
    std::shared_ptr<Toolkit::List> m_BuildingBoatList;
    std::map<Common::BoatAttr, std::shared_ptr<Toolkit::TextField>> m_dicBoatAttrTextMap;
    std::shared_ptr<Toolkit::TextField> m_TextSpendTime;
    CostText m_TextCostMoney;
    std::shared_ptr<Toolkit::Object> m_QueueHint;
    Common::Callback<> m_OnCoinChange;
    bool m_ListensToCoin = false;
    std::shared_ptr<Toolkit::Button> m_BuildBtn;
    // In the build button's place for a locked type: how it can be had.
    std::shared_ptr<Toolkit::TextField> m_LockHint;
    ItemMap<UI_BuildBoat_BoatItem> m_dicBoatMap;
    std::vector<std::weak_ptr<Logic::Boat::BoatBaseData>> m_AllBoatList;
    std::weak_ptr<Logic::Boat::BoatBaseData> m_CurSelectBoatData;
    ItemMap<UI_BuildBoat_BuildingItem> m_dicBuildingBoatMap;
    std::vector<std::shared_ptr<Logic::Boat::BuildingBoatData>> m_AllBuildingBoatList;
    std::vector<UI_BuildBoat_BuildingItem*> m_BuildBoatList;
    UI_BuildBoat_BuildingItem* m_CurSelectBuildingItem = nullptr;
};

} // namespace Kestrola::Vexo::UI::Ship
