#pragma once
#include "Common/Callback.h"
#include "Common/Enums.h"
#include "Toolkit/Button.h"
#include "Toolkit/Controller.h"
#include "Toolkit/List.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Transition.h"
#include "UI/ItemMap.h"
#include "UI/Ship/BoatOperate.h"
#include "UI/Ship/UI_Boat_OperationLandItem.h"
#include "UI/WindowEx.h"

#include <memory>
#include <string>
#include <vector>

namespace Kestrola::Vexo::Logic::Boat {
class SailData;
}

namespace Kestrola::Vexo::UI::Ship {

// The order window at the right edge of the screen: the lands a go-to, trade or explore
// order may go to; the chosen land's route is drawn on the map with the distance and the
// expected time; confirm sends the order. The map stays usable while it is open.
class UI_Boat_OperationSpecifyWindow final : public WindowEx {
public:
    UI_Boat_OperationSpecifyWindow();

    void OnLandClickEvent(UI_Boat_OperationLandItem& item);
    void OnConfirmEvent();

    // A time rounded to one decimal, halves to even (6.25 → 6.2).
    static float RoundOneDecimal(float value);
    static std::string TimeText(float months);

    OperationState CurOperate() const { return m_CurOperate; }
    int32_t Distance() const { return m_nDistance; }
    float SpendTime() const { return m_nSpendTime; }
    size_t LandCount() const { return m_AllLand.size(); }

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    void RenderItemList(int index, Toolkit::Object& obj);
    void OnProductRender(int index, Toolkit::Object& obj);
    void RefreshTipsContent();

    std::shared_ptr<Toolkit::Controller> m_OperationCtrl;
    std::shared_ptr<Toolkit::Controller> m_SelectCtrl;
    std::shared_ptr<Toolkit::List> m_LandList;
    std::shared_ptr<Toolkit::List> m_ProductList;
    std::shared_ptr<Toolkit::Button> m_CancelBtn;
    std::shared_ptr<Toolkit::Button> m_ConfirmBtn;
    std::shared_ptr<Toolkit::TextField> m_TextTradeTips;
    std::shared_ptr<Toolkit::TextField> m_TextTradeTime;
    std::shared_ptr<Toolkit::TextField> m_TextTips;
    std::shared_ptr<Toolkit::TextField> m_TextTime;
    Toolkit::TransitionPtr m_TradeTransition;
    Toolkit::TransitionPtr m_DetailTransition;
    Toolkit::TransitionPtr m_CurDetailTransition;
    std::weak_ptr<Logic::Boat::BoatData> m_CurBoatData;
    Common::OperateType m_eOpearteType = Common::OperateType::Max;
    Common::Callback<int32_t> m_ConfirmEvent;
    OperationState m_CurOperate = OperationState::Max;
    ItemMap<UI_Boat_OperationLandItem> m_dicLandMap;
    std::vector<std::weak_ptr<Logic::Land::LandData>> m_AllLand;
    UI_Boat_OperationLandItem* m_SelectLandItem = nullptr;
    std::weak_ptr<Logic::Land::LandData> m_CurTargetLandData;
    std::shared_ptr<Logic::Boat::SailData> m_TargetSail;
    int32_t m_nDistance = 0;
    float m_nSpendTime = 0;
    std::vector<std::string> m_arrTips;
    std::vector<std::string> m_arrTime;
};

} // namespace Kestrola::Vexo::UI::Ship
