#pragma once
#include "Common/Callback.h"
#include "Toolkit/Button.h"
#include "Toolkit/Controller.h"
#include "Toolkit/List.h"
#include "UI/Ship/UI_MainUI_BoatItem.h"
#include "UI/ItemMap.h"
#include "UI/UIBase.h"

#include <memory>
#include <vector>

namespace Kestrola::Vexo::UI::Ship {

// The main screen's fleet strip: at least five slots, one per boat beyond that; touching a
// boat selects it on the map; the details button opens the fleet details; the retract
// button slides the strip away and back. With more boats than fit, the page buttons (and the
// wheel or a drag) move the strip one slot at a time.
class UI_MainUI_BoatCtrl final : public UIBase {
public:
    static constexpr int m_ShowMaxNum = 5;

    explicit UI_MainUI_BoatCtrl(Toolkit::ObjectPtr root);

    void OnCreate(Toolkit::ObjectPtr root) override;
    void OnInit(Common::Callback<bool> retractEvent);
    void OnShown() override;
    void OnHide() override;

    void OnBoatItemClickEvent(UI_MainUI_BoatItem& item);
    void OnShowDetailEvent();
    void OnRetractListEvent();
    // The tab's arrow and the next press follow the strip, whoever slid it.
    void SetRetractState(bool isRetract);
    void ClearSelectBoatEvent();
    void OnRefreshBoatState();
    void OnRefreshBoatBlood(const std::shared_ptr<Logic::Boat::BoatData>& boat);
    void OnRefreshBoatFire(const std::shared_ptr<Logic::Boat::BoatData>& boat);
    void OnRefreshBoatTarget(const std::shared_ptr<Logic::Boat::BoatData>& boat);

    bool IsRetract() const { return m_IsRetract; }
    int SlotCount() const { return m_BoatList ? m_BoatList->ItemCount() : 0; }

private:
    void RenderListItem(int index, Toolkit::Object& obj);
    UI_MainUI_BoatItem* ItemOf(const std::shared_ptr<Logic::Boat::BoatData>& boat);
    void OnPageEvent(int direction);
    void RefreshPageBtns();

    std::shared_ptr<Toolkit::List> m_BoatList;
    std::shared_ptr<Toolkit::Button> m_DetailBtn;
    std::shared_ptr<Toolkit::Button> m_RetractBtn;
    std::shared_ptr<Toolkit::Button> m_PrevBtn;
    std::shared_ptr<Toolkit::Button> m_NextBtn;
    std::shared_ptr<Toolkit::Controller> m_Controller;
    ItemMap<UI_MainUI_BoatItem> m_dicBoatItemMap;
    std::vector<std::weak_ptr<Logic::Boat::BoatData>> m_AllBoatList;
    UI_MainUI_BoatItem* m_CurSelectItem = nullptr;
    Common::Callback<bool> m_RetractEvent;
    bool m_IsRetract = false;
};

} // namespace Kestrola::Vexo::UI::Ship
