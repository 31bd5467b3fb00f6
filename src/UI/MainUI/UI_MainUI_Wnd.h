#pragma once
#include "Toolkit/Button.h"
#include "Toolkit/Controller.h"
#include "Toolkit/List.h"
#include "Toolkit/Loader.h"
#include "Toolkit/ProgressBar.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Transition.h"
#include "Logic/Time/CustomTimer.h"
#include "UI/Fight/UI_Fight_TipsItem.h"
#include "UI/ItemMap.h"
#include "UI/MainUI/UI_MainUI_TimeCtrl.h"
#include "UI/Ship/UI_MainUI_BoatCtrl.h"
#include "UI/Sound/UI_MainUI_VolumeCtrl.h"
#include "UI/Speed/UI_MainUI_SpeedCtrl.h"
#include "UI/ViewBase.h"

#include <memory>
#include <vector>

namespace Kestrola::Vexo::Logic::Boat {
class BoatData;
}
namespace Kestrola::Vexo::Logic::Fight {
class FightLandData;
}

namespace Kestrola::Vexo::UI::MainUI {

// The main screen over the map in a game: flag, money, date, the tax advert with what is
// left of it, research and shipbuilding progress, the running battles, the fleet strip, and
// the shipyard and building buttons. It follows the game through the bus.
class UI_MainUI_Wnd final : public ViewBase {
public:
    UI_MainUI_Wnd();

    void OnCreate() override;
    void OnShown() override;
    void OnHide() override;
    void OnUpdate() override;
    void OnDispose() override;

    void OnRefresCoin();
    void OnRefreshStatus();
    void OnLandFightEvent(int32_t landId);
    void PlayRetractEvent(bool isRetract);
    void OnTaxClickEvent();
    void TaxSucEvent();
    // The coin a watched tax advert pays: AdTaxParam + AdTaxYear × the total tax.
    static uint64_t TaxAdCoin(float adTaxParam, float adTaxYear, uint64_t totalTax);

    Ship::UI_MainUI_BoatCtrl* BoatDetailCtrl() const { return m_BoatDetailCtrl.get(); }
    const std::vector<std::weak_ptr<Logic::Fight::FightLandData>>& FightLandList() const { return m_FightLandList; }
    bool IsRefresh() const { return m_IsRefresh; }

private:
    void RefreshBoatList(std::shared_ptr<Logic::Boat::BoatData> boat);
    void OnCancelSelectBoat();
    void OnPauseGameEvent(bool isPause);
    void OnRefreshBoatState();
    void OnChangeBoatBlood(std::shared_ptr<Logic::Boat::BoatData> boat);
    void OnChangeBoatFire(std::shared_ptr<Logic::Boat::BoatData> boat);
    void OnChangeBoatTarget(std::shared_ptr<Logic::Boat::BoatData> boat);
    void OnRenderFightItem(int index, Toolkit::Object& obj);
    void RefreshTaxTitle();
    void AddListeners();
    void RemoveListeners();

    std::shared_ptr<Toolkit::Loader> m_loaderFlag;
    std::shared_ptr<Toolkit::TextField> m_textMoney;
    Toolkit::ComponentPtr m_TimePage;
    std::unique_ptr<UI_MainUI_TimeCtrl> m_TimeCtrl;
    std::shared_ptr<Toolkit::List> m_FightList;
    Toolkit::ComponentPtr m_BoatDetailPage;
    std::unique_ptr<Ship::UI_MainUI_BoatCtrl> m_BoatDetailCtrl;
    Toolkit::ObjectPtr m_TipsPage;
    std::shared_ptr<Toolkit::Button> m_MakeBoatBtn;
    std::shared_ptr<Toolkit::Button> m_BuildingBtn;
    Toolkit::TransitionPtr m_RetractTransition;
    std::shared_ptr<Toolkit::Button> m_TaxBtn;
    std::shared_ptr<Toolkit::Controller> m_BuildingController;
    std::shared_ptr<Toolkit::ProgressBar> m_BuildingProgressBar;
    std::shared_ptr<Toolkit::ProgressBar> m_BuildingBoatProgressBar;
    Logic::Time::TimerHandle m_Timer;
    bool m_IsRefresh = false;
    std::vector<std::weak_ptr<Logic::Fight::FightLandData>> m_FightLandList;
    ItemMap<Fight::UI_Fight_TipsItem> m_DicFightTipsMap;
    bool m_Listening = false;
    // The pause and the speeds, beside the date.
    Speed::UI_MainUI_SpeedCtrl m_SpeedCtrl;
    Sound::UI_MainUI_VolumeCtrl m_VolumeCtrl;
};

} // namespace Kestrola::Vexo::UI::MainUI
