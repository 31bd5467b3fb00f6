#pragma once
#include "Toolkit/TextField.h"
#include "UI/UIBase.h"

#include <memory>

namespace Kestrola::Vexo::Logic::Fight {
class FightLandData;
}

namespace Kestrola::Vexo::UI::Fight {

// One running battle in the main screen's list: the land's name ("landName"); touching it
// moves the map to the battle.
class UI_Fight_TipsItem final : public UIBase {
public:
    explicit UI_Fight_TipsItem(Toolkit::ObjectPtr root);

    void OnCreate(Toolkit::ObjectPtr root) override;
    void RefreshItem(const std::shared_ptr<Logic::Fight::FightLandData>& fight);

    std::shared_ptr<Logic::Fight::FightLandData> CurFightLandData() const { return m_CurFightLandData.lock(); }

private:
    void OnClickEvent();

    std::shared_ptr<Toolkit::TextField> m_TextName;
    std::weak_ptr<Logic::Fight::FightLandData> m_CurFightLandData;
};

} // namespace Kestrola::Vexo::UI::Fight
