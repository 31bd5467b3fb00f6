#pragma once
#include "Common/Callback.h"
#include "Toolkit/Geometry.h"
#include "Toolkit/Image.h"
#include "UI/UIBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Kestrola::Vexo {
struct Material;
}
namespace Kestrola::Vexo::Data::Land {
class LandInfo;
}
namespace Kestrola::Vexo::Data::Initial {
class CustomerFilter;
}
namespace Kestrola::Vexo::Logic::Land {
class LandData;
}
namespace Kestrola::Vexo::Logic::Player {
class RoleData;
}
namespace Kestrola::Vexo::Logic::Fight {
class FightLandData;
}
namespace Kestrola::Vexo::Toolkit {
class Graph;
class Loader;
class TextField;
} // namespace Kestrola::Vexo::Toolkit

namespace Kestrola::Vexo::UI {
class UIPlaneInfo;
}

namespace Kestrola::Vexo::UI::Land {

class UI_Land_Flag;
class UI_Land_RegimeFlag;

// One land on the chart: its loader in the page shows "Land_<id>" (picture, name, the
// places of a battle's marker and of the home's emblem); the marker keeps the land's game
// state, its selection highlight, the tint of the side that leads there and its flags.
class UI_LandMap_Item final : public UIBase {
public:
    // root: the land's loader in the page; childId: its index among the page's children;
    // objMark: the land's mark, placed by the map.
    UI_LandMap_Item(Toolkit::ObjectPtr root, int32_t id, int32_t childId, Toolkit::ComponentPtr objMark);
    ~UI_LandMap_Item() override;

    void OnCreate(Toolkit::ObjectPtr root) override;
    void OnShown() override;
    void OnHide() override;
    void OnDispose() override;

    void RefreshItem();
    void OnEnterGame();
    void ResetLand();
    // A settlement flag for a foreign force, or for the player without one.
    void RefreshFlag(const std::shared_ptr<Logic::Player::RoleData>& role);
    void RemoveFlag(const std::shared_ptr<UI_Land_RegimeFlag>& flag);
    // After the map moved to a lost battle: the loser's flag goes, then the battle goes on.
    void RemoveFlagEvent(const std::shared_ptr<Logic::Fight::FightLandData>& fight);
    void CheckExploreUnlock();
    // Tints the land after the side that leads there (kept by the land logic).
    void CheckRegimeColor();
    void OnSelectEvent();
    void ResetSelectEvent();
    void OnClickEvent();

    int32_t LandId() const { return m_nLandId; }
    int32_t ChildId() const { return m_ChildId; }
    const std::shared_ptr<Logic::Land::LandData>& CurLandData() const { return m_CurLandData; }
    const Data::Land::LandInfo* CurLandInfo() const { return m_CurLandInfo; }
    const Toolkit::ObjectPtr& FightGraph() const { return m_ObjFight; }
    const std::shared_ptr<Toolkit::Loader>& LandLoader() const { return m_loaderLand; }
    const Toolkit::ComponentPtr& LandCom() const { return m_comLand; }
    const Toolkit::ComponentPtr& MarkCom() const { return m_MarkCom; }
    const std::vector<std::shared_ptr<UI_Land_RegimeFlag>>& FlagList() const { return m_FlagList; }
    const std::shared_ptr<UI_Land_Flag>& NationFlag() const { return m_FlagPlane; }
    const std::shared_ptr<Logic::Player::RoleData>& CurRole() const { return m_CurRole; }
    const std::shared_ptr<Toolkit::Image>& Picture() const { return m_ImgIcon; }
    bool IsSelected() const { return m_Selected; }
    void SetClickEvent(Common::Callback<UI_LandMap_Item*> callback) { m_ClickEvent = std::move(callback); }

    // The url of the land components: "Land_" and the land id.
    static constexpr const char* m_strLandName = "Land_";

private:
    void ApplyOutline();
    void ReleaseNationFlag();
    void ApplyFilter(const Data::Initial::CustomerFilter& filter);
    void ClearFilter();

    std::shared_ptr<Toolkit::Loader> m_loaderLand;
    Toolkit::ComponentPtr m_comLand;
    std::shared_ptr<Toolkit::TextField> m_TextName;
    std::shared_ptr<Toolkit::Image> m_ImgIcon;
    Toolkit::ObjectPtr m_ObjFight;
    std::shared_ptr<Toolkit::Graph> m_ObjFlag;
    std::shared_ptr<Logic::Land::LandData> m_CurLandData;
    int32_t m_nLandId = 0;
    const Data::Land::LandInfo* m_CurLandInfo = nullptr;
    std::shared_ptr<Material> m_selectedMaterial;
    // The select material's strength: thin on the home screen, bolder in a game.
    float m_OffsetUV = 0.002f;
    bool m_Selected = false;
    Common::Callback<UI_LandMap_Item*> m_ClickEvent;
    int32_t m_ChildId = 0;
    Toolkit::ComponentPtr m_MarkCom;
    std::shared_ptr<UI_Land_Flag> m_FlagPlane;
    std::vector<std::shared_ptr<UI_Land_RegimeFlag>> m_FlagList;
    Toolkit::ColorFilter m_ColorFilter;
    Toolkit::Color m_Color = Toolkit::Color::White();
    std::shared_ptr<Logic::Player::RoleData> m_CurRole;
};

} // namespace Kestrola::Vexo::UI::Land
