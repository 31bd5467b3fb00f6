#pragma once
#include "Common/Enums.h"
#include "Toolkit/Button.h"
#include "Toolkit/Controller.h"
#include "Toolkit/List.h"
#include "Toolkit/TextField.h"
#include "UI/Land/UI_Land_DetailProcessCtrl.h"
#include "UI/WindowEx.h"

#include <memory>
#include <string>

namespace Kestrola::Vexo::Logic::Land {
class LandData;
}

namespace Kestrola::Vexo::UI::Land {

// A known land at the right edge of the screen, the map still usable beside it: its
// region, exploration and distance from home, its products and own effects with what
// unlocks them, the player's settlement or lease there with its build queue, and the
// forces on it. The land is the window's data (a std::shared_ptr<LandData>), held weakly.
class UI_Land_DetailWindow final : public WindowEx {
public:
    UI_Land_DetailWindow();

    // The forces on the land, as the window lists them.
    static std::string GetEnemyTips(const Logic::Land::LandData& land);
    // A locked product's or effect's first unlock condition after its name; none at all
    // leaves the name alone.
    static std::string UnlockText(std::string name, uint64_t search, uint64_t prosperity, uint64_t bribery);

    // The figures of the land's work, again (after its queue changed).
    void RefreshBuildContent();

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    void PlaceBesideMap();
    void OnChangeBuildTypeEvent();
    void OnChangeLandBuildStateCtrl();
    void OnBuildClickEvent();
    void OnEnemyDetailClickEvent();
    void OnGoodsListRender(int index, Toolkit::Object& obj);
    void OnBuffListRender(int index, Toolkit::Object& obj);
    void OnLandFightFinish(int32_t landId);
    void OnLandBuildProcess(int32_t landId);
    void ClearValueTexts();

    std::shared_ptr<Toolkit::TextField> m_TextLandName;
    std::shared_ptr<Toolkit::TextField> m_TextLand;
    std::shared_ptr<Toolkit::TextField> m_TextDistance;
    std::shared_ptr<Toolkit::TextField> m_TextSearch;
    std::shared_ptr<Toolkit::TextField> m_TextProsperity;
    std::shared_ptr<Toolkit::TextField> m_TextSettlement;
    std::shared_ptr<Toolkit::TextField> m_TextHumanCap;
    std::shared_ptr<Toolkit::TextField> m_TextTax;
    std::shared_ptr<Toolkit::TextField> m_TextBuildCoin;
    std::shared_ptr<Toolkit::TextField> m_TextFight;
    std::shared_ptr<Toolkit::TextField> m_TextEnemyTips;
    std::shared_ptr<Toolkit::Button> m_EnemyDetailBtn;
    std::shared_ptr<Toolkit::TextField> m_TextBuildTips;
    std::shared_ptr<Toolkit::Button> m_BuildBtn;
    std::shared_ptr<Toolkit::List> m_BuffList;
    std::shared_ptr<Toolkit::List> m_GoodsList;
    std::unique_ptr<UI_Land_DetailProcessCtrl> m_ProcessDetailCtrl;
    std::shared_ptr<Toolkit::Controller> m_LandStateCtrl;
    std::shared_ptr<Toolkit::Controller> m_WorkTypeCtrl;
    std::weak_ptr<Logic::Land::LandData> m_CurLandData;
    int32_t m_CurLandId = 0;
    Common::LandBuildType m_CurBuildType = Common::LandBuildType::None;
    Common::Callback<int32_t> m_OnFightFinish;
    Common::Callback<int32_t> m_OnBuildProcess;
};

} // namespace Kestrola::Vexo::UI::Land
