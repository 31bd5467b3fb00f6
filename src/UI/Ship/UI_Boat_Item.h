#pragma once
#include "Common/Callback.h"
#include "Toolkit/ProgressBar.h"
#include "Toolkit/Transition.h"
#include "UI/Ship/UI_Boat_BaseItem.h"

#include <memory>

namespace Kestrola::Vexo::Logic::Boat {
class BoatData;
}

namespace Kestrola::Vexo::UI::Ship {

// A boat: its type, its blood bar ("blood"), its state icon ("statue") and, when it plays
// them, the trade ("maoyi") and explore ("tansuo") animations.
class UI_Boat_Item : public UI_Boat_BaseItem {
public:
    UI_Boat_Item(Toolkit::ObjectPtr root, bool isPlay);

    void OnCreate(Toolkit::ObjectPtr root) override;
    void OnHide() override;
    void OnInit(Common::Callback<UI_Boat_Item&> clickEvent);

    using UI_Boat_BaseItem::RefreshItem;
    virtual void RefreshItem(const std::shared_ptr<Logic::Boat::BoatData>& boatData);
    void RefreshItem() override;
    virtual void RefreshState();
    virtual void RefreshStateTransition();
    void RefreshBlood();
    void RefreshName();

    std::shared_ptr<Logic::Boat::BoatData> CurBoatData() const { return m_CurBoatData.lock(); }
    bool IsPlay() const { return m_IsPlay; }
    // The serial written with at least two digits, then the type's name: "07小帆船".
    static std::string BoatName(int32_t serial, const std::string& typeName);

private:
    void OnClickEvent();
    void RefreshBloodBar(const Logic::Boat::BoatData& boat);
    static void StartLoop(const Toolkit::TransitionPtr& play, const Toolkit::TransitionPtr& pause);

    std::shared_ptr<Toolkit::ProgressBar> m_BloodSlider;
    std::shared_ptr<Toolkit::Loader> m_StatueLoader;
    std::weak_ptr<Logic::Boat::BoatData> m_CurBoatData;
    Common::Callback<UI_Boat_Item&> m_ClickEvent;
    Toolkit::TransitionPtr m_TradingTransition;
    Toolkit::TransitionPtr m_ExploreTransition;
    bool m_IsPlay;
};

} // namespace Kestrola::Vexo::UI::Ship
