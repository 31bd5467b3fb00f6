#pragma once
#include "Common/Enums.h"
#include "Toolkit/Button.h"
#include "UI/WindowEx.h"

#include <memory>

namespace Kestrola::Vexo::Logic::Boat {
class BoatData;
}

namespace Kestrola::Vexo::UI::Ship {

// The small popup beside a boat's marker: go to, trade, explore (each opens the order
// window) and details. A boat in battle takes no order.
class UI_Boat_OperationWindow final : public WindowEx {
public:
    UI_Boat_OperationWindow();

    // The order reaches the boat: trade, explore or sail to the land.
    void ConfirmEvent(int32_t landId);

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    void OnOrder(const std::shared_ptr<Toolkit::Button>& button, Common::OperateType type);
    void OnGoToEvent();
    void OnTradeEvent();
    void OnExploreEvent();
    void OnDetailEvent();
    void Press(const std::shared_ptr<Toolkit::Button>& button);
    void PlaceBeside(Toolkit::Vec2 pos);

    std::shared_ptr<Toolkit::Button> m_GoToBtn;
    std::shared_ptr<Toolkit::Button> m_TradeBtn;
    std::shared_ptr<Toolkit::Button> m_DetailBtn;
    std::shared_ptr<Toolkit::Button> m_ExploreBtn;
    std::weak_ptr<Logic::Boat::BoatData> m_CurBoatData;
    std::shared_ptr<Toolkit::Button> m_CurSelectBtn;
    Common::OperateType m_CurOperateType = Common::OperateType::Max;
};

} // namespace Kestrola::Vexo::UI::Ship
