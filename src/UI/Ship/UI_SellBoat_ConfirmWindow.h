#pragma once
#include "Toolkit/Button.h"
#include "Toolkit/TextField.h"
#include "UI/Ship/SellBoatData.h"
#include "UI/Ship/UI_Boat_BaseItem.h"
#include "UI/WindowEx.h"

#include <memory>

namespace Kestrola::Vexo::UI::Ship {

// Asks before a boat is sold and says what the sale brings.
class UI_SellBoat_ConfirmWindow final : public WindowEx {
public:
    UI_SellBoat_ConfirmWindow();

    void OnSellEvent();

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    std::unique_ptr<UI_Boat_BaseItem> m_BaseItem;
    std::shared_ptr<Toolkit::TextField> m_TipsText;
    std::shared_ptr<Toolkit::Button> m_SellBtn;
    std::shared_ptr<SellBoatData> m_SellData;
};

} // namespace Kestrola::Vexo::UI::Ship
