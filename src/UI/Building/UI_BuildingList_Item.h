#pragma once
#include "Common/Callback.h"
#include "Toolkit/Controller.h"
#include "Toolkit/List.h"
#include "Toolkit/TextField.h"
#include "UI/Building/UI_Building_Item.h"
#include "UI/UIBase.h"

#include <map>
#include <memory>

namespace Kestrola::Vexo::Logic::Building {
class BuildingListData;
}

namespace Kestrola::Vexo::UI::Building {

// One research tree of the building window: its title and emblem, and its buildings as a
// grid of its columns, an empty cell where a row is short.
class UI_BuildingList_Item final : public UIBase {
public:
    UI_BuildingList_Item(Toolkit::ObjectPtr root, Common::Callback<> refreshAllCallback);

    // The width of a tree of that many columns.
    static float GroupWidth(int32_t columns);

    void OnCreate(Toolkit::ObjectPtr root) override;
    void RefreshItem(const Logic::Building::BuildingListData* buildingList, int index);

private:
    void OnRenderCell(int index, Toolkit::Object& obj);

    std::shared_ptr<Toolkit::TextField> m_TextBuildingName;
    std::shared_ptr<Toolkit::Controller> m_Controller;
    std::shared_ptr<Toolkit::List> m_BuildingItemList;
    Common::Callback<> m_RefreshAllCallback;
    const Logic::Building::BuildingListData* m_BuildingListData = nullptr;
    std::map<const Toolkit::Object*, std::unique_ptr<UI_Building_Item>> m_DicMap;
};

} // namespace Kestrola::Vexo::UI::Building
