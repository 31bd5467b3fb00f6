#pragma once
#include "Common/Callback.h"
#include "Toolkit/Button.h"
#include "Toolkit/List.h"
#include "Toolkit/TextField.h"
#include "UI/ItemMap.h"
#include "UI/Ship/UI_AddCannon_Item.h"
#include "UI/WindowEx.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Kestrola::Vexo::Logic::Boat {
class BoatData;
}

namespace Kestrola::Vexo::UI::Ship {

// Cannons for a boat's hold: a cannon type and a number within the free hold and the coin,
// with its fire and cost. Nothing is bought, and confirm is disabled, while the number is
// 0, the most the player may pick is 0, or the cannon is locked.
class UI_AddCannon_Window final : public WindowEx {
public:
    UI_AddCannon_Window();

    void SetCurBoatData(std::shared_ptr<Logic::Boat::BoatData> boat) { m_CurBoatData = boat; }
    void SetConfrimEvent(Common::Callback<> event) { m_ConfrimEvent = std::move(event); }

    void OnSelectCannonEvent(UI_AddCannon_Item& item);
    void OnMinEvent();
    void OnMaxEvent();
    void OnAddEvent();
    void OnReduceEvent();
    void OnConfirmEvent();

    int32_t SubCap() const { return m_SubCap; }
    int32_t MaxNum() const { return m_MaxNum; }
    int32_t CurNum() const { return m_CurNum; }
    bool CanConfirm() const;
    // The most cannons the coin and the free hold allow; 0 when either allows none.
    static int32_t MaxCannons(int32_t subCap, uint64_t coin, uint64_t price);

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    void RenderListItem(int index, Toolkit::Object& obj);
    void RefreshNum();

    std::shared_ptr<Toolkit::List> m_CannonList;
    std::shared_ptr<Toolkit::TextField> m_TextCap;
    std::shared_ptr<Toolkit::TextField> m_TextCurNum;
    std::shared_ptr<Toolkit::Button> m_MinBtn;
    std::shared_ptr<Toolkit::Button> m_MaxBtn;
    std::shared_ptr<Toolkit::Button> m_AddBtn;
    std::shared_ptr<Toolkit::Button> m_ReduceBtn;
    std::shared_ptr<Toolkit::TextField> m_TextFire;
    std::shared_ptr<Toolkit::TextField> m_TextCost;
    std::shared_ptr<Toolkit::Button> m_ConfirmBtn;
    ItemMap<UI_AddCannon_Item> m_dicCannonItem;
    std::vector<std::weak_ptr<Logic::Boat::CannonData>> m_AllCannons;
    UI_AddCannon_Item* m_CurSelectItem = nullptr;
    std::weak_ptr<Logic::Boat::BoatData> m_CurBoatData;
    Common::Callback<> m_ConfrimEvent;
    int32_t m_SubCap = 0;
    int32_t m_MaxNum = 0;
    int32_t m_CurNum = 0;
    uint64_t m_nPrice = 0;
    int32_t m_nFire = 0;
};

} // namespace Kestrola::Vexo::UI::Ship
