#pragma once
#include "Common/Callback.h"
#include "Toolkit/Controller.h"
#include "Toolkit/Image.h"
#include "Toolkit/Loader.h"
#include "Toolkit/ProgressBar.h"
#include "Toolkit/TextField.h"
#include "UI/UIBase.h"

namespace Kestrola::Vexo::Logic::Building {
class BuildingData;
}

namespace Kestrola::Vexo::UI::Building {

// One building of a research tree: its picture and name, arrows from its prerequisites,
// its research progress and the look of its state. A tap opens its research window.
class UI_Building_Item final : public UIBase {
public:
    UI_Building_Item(Toolkit::ObjectPtr root, Common::Callback<> refreshAllCallback);

    void OnCreate(Toolkit::ObjectPtr root) override;
    void RefreshItem(Logic::Building::BuildingData* buildingData);
    void RefreshBuildingItem();

private:
    void OnClick();

    std::shared_ptr<Toolkit::Loader> m_Gloader;
    std::shared_ptr<Toolkit::TextField> m_TextName;
    std::shared_ptr<Toolkit::ProgressBar> m_ProgressBar;
    std::shared_ptr<Toolkit::Object> m_ImageDownArrow;
    std::shared_ptr<Toolkit::Object> m_ImageRightArrow;
    std::shared_ptr<Toolkit::Controller> m_Controller;
    Common::Callback<> m_RefreshAllCallback;
    Logic::Building::BuildingData* m_BuildingData = nullptr;
};

} // namespace Kestrola::Vexo::UI::Building
