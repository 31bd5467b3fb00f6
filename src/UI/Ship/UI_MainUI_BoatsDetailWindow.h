#pragma once
#include "Toolkit/List.h"
#include "UI/ItemMap.h"
#include "UI/Ship/UI_MainUI_BoatsDetail_Item.h"
#include "UI/WindowEx.h"

#include <memory>
#include <vector>

namespace Kestrola::Vexo::UI::Ship {

// Every boat of the fleet with its attributes, and the sell and add-cannon buttons.
class UI_MainUI_BoatsDetailWindow final : public WindowEx {
public:
    UI_MainUI_BoatsDetailWindow();

    int RowCount() const { return m_DetailList ? m_DetailList->ItemCount() : 0; }

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    void RenderListItem(int index, Toolkit::Object& obj);
    // A boat was sold from its row: the rows follow the fleet.
    void OnSellBoatEvent();

    std::shared_ptr<Toolkit::List> m_DetailList;
    ItemMap<UI_MainUI_BoatsDetail_Item> m_dicDetailMap;
    std::vector<std::weak_ptr<Logic::Boat::BoatData>> m_AllBoatList;
};

} // namespace Kestrola::Vexo::UI::Ship
