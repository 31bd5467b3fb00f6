#pragma once
#include "Toolkit/List.h"
#include "Toolkit/TextField.h"
#include "UI/ItemMap.h"
#include "UI/Ship/UI_Boat_BaseItem.h"
#include "UI/Ship/UI_Boat_DetailGoodItem.h"
#include "UI/Ship/UI_Boat_DetailItem.h"
#include "UI/WindowEx.h"

#include <memory>
#include <vector>

namespace Kestrola::Vexo::UI::Ship {

// One boat in detail: its type, attributes, cargo ("AmmoList") and hold ("CapTitle"); a
// player's boat can sell its cannon stacks, take cannons and be sold.
class UI_Boat_DetailWindow final : public WindowEx {
public:
    UI_Boat_DetailWindow();

    bool IsEnemyBoat() const { return m_IsEnemyBoat; }
    void SetIsEnemyBoat(bool isEnemy) { m_IsEnemyBoat = isEnemy; }
    void OnSellClickEvent(UI_Boat_DetailGoodItem& item);

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    void RenderItemList(int index, Toolkit::Object& obj);
    void RefreshCargo();

    std::unique_ptr<UI_Boat_BaseItem> m_BoatItem;
    std::unique_ptr<UI_Boat_DetailItem> m_DetailItem;
    std::shared_ptr<Toolkit::List> m_GoodsList;
    std::shared_ptr<Toolkit::TextField> m_TextCap;
    ItemMap<UI_Boat_DetailGoodItem> m_dicGoodMap;
    std::weak_ptr<Logic::Boat::BoatData> m_CurBoatData;
    std::vector<std::weak_ptr<Logic::Boat::GoodsData>> m_AllGoodsList;
    int32_t m_MaxCap = 0;
    bool m_IsEnemyBoat = false;
};

} // namespace Kestrola::Vexo::UI::Ship
