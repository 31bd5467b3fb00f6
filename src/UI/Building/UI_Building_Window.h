#pragma once
#include "Toolkit/List.h"
#include "UI/Building/UI_BuildingList_Item.h"
#include "UI/WindowEx.h"

#include <map>
#include <memory>

namespace Kestrola::Vexo::UI::Building {

// The research trees, one under the other, each a grid of buildings. Closing it tells the
// main screen to refresh its research progress.
class UI_Building_Window final : public WindowEx {
public:
    UI_Building_Window();

    // Every tree and cell rendered again (after a research started or stopped).
    void RefreshListCallback();

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    void OnRenderGroup(int index, Toolkit::Object& obj);

    std::shared_ptr<Toolkit::List> m_BuildingList;
    std::map<const Toolkit::Object*, std::unique_ptr<UI_BuildingList_Item>> m_DicBuildingListItem;
    int m_GroupCount = 0;
};

} // namespace Kestrola::Vexo::UI::Building
