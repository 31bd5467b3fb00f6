#pragma once
#include "Common/Callback.h"
#include "Common/Enums.h"
#include "Toolkit/Button.h"
#include "Toolkit/TextField.h"
#include "UI/UIBase.h"

#include <map>
#include <memory>

namespace Kestrola::Vexo::Logic::Boat {
class BoatData;
}

namespace Kestrola::Vexo::UI::Ship {

// A boat's attributes, one text per attribute named after it ("Speed" … "Fight"), with the
// sell ("SellBtn") and add-cannon ("AddAmmoBtn") buttons for a player's boat not in battle.
class UI_Boat_DetailItem final : public UIBase {
public:
    explicit UI_Boat_DetailItem(Toolkit::ObjectPtr root);

    void OnCreate(Toolkit::ObjectPtr root) override;
    void OnInit(Common::Callback<> sellEvent, Common::Callback<> addCannonEvent);
    void RefreshItem(const std::shared_ptr<Logic::Boat::BoatData>& boatData, bool isEnemyBoat);
    void RefreshItem();

    bool IsEnemyBoat() const { return m_IsEnemyBoat; }
    void SetIsEnemyBoat(bool isEnemy) { m_IsEnemyBoat = isEnemy; }
    std::shared_ptr<Logic::Boat::BoatData> CurBoatData() const { return m_CurBoatData.lock(); }

    void OnSellBoatEvent();
    void OnAddAmmoEvent();

private:
    void OnSellSuc();
    void AddCannonSuc();

    std::map<Common::BoatAttr, std::shared_ptr<Toolkit::TextField>> m_dicBoatAttrMap;
    std::shared_ptr<Toolkit::Button> m_SellBtn;
    std::shared_ptr<Toolkit::Button> m_AddAmmoBtn;
    std::weak_ptr<Logic::Boat::BoatData> m_CurBoatData;
    Common::Callback<> m_SellEvent;
    Common::Callback<> m_AddCannonEvent;
    bool m_IsEnemyBoat = false;
};

} // namespace Kestrola::Vexo::UI::Ship
