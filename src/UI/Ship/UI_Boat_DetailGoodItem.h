#pragma once
#include "Common/Callback.h"
#include "Toolkit/Button.h"
#include "Toolkit/Controller.h"
#include "Toolkit/TextField.h"
#include "UI/UIBase.h"

#include <memory>

namespace Kestrola::Vexo::Logic::Boat {
class GoodsData;
}

namespace Kestrola::Vexo::UI::Ship {

// One cargo stack in the boat's detail window: "typeCtrl" 0 product, 1 cannon, 2 on an
// enemy boat; its name and count ("n11"); "SellBtn" sells a cannon stack or drops products.
class UI_Boat_DetailGoodItem final : public UIBase {
public:
    UI_Boat_DetailGoodItem(Toolkit::ObjectPtr root, Common::Callback<UI_Boat_DetailGoodItem&> clickEvent);

    void OnCreate(Toolkit::ObjectPtr root) override;
    void RefreshItem(const std::shared_ptr<Logic::Boat::GoodsData>& goods, bool isEnemyBoat);

    std::shared_ptr<Logic::Boat::GoodsData> CurGoods() const { return m_CurGoods.lock(); }

private:
    std::shared_ptr<Toolkit::Controller> m_TypeCtrl;
    std::shared_ptr<Toolkit::TextField> m_TextContent;
    std::shared_ptr<Toolkit::Button> m_SellBtn;
    std::weak_ptr<Logic::Boat::GoodsData> m_CurGoods;
    bool m_IsEnemyBoat = false;
    Common::Callback<UI_Boat_DetailGoodItem&> m_ClickEvent;
};

} // namespace Kestrola::Vexo::UI::Ship
