#pragma once
#include "Common/Callback.h"
#include "Toolkit/List.h"
#include "Toolkit/TextField.h"
#include "UI/UIBase.h"

#include <memory>

namespace Kestrola::Vexo::Logic::Boat {
class CannonData;
}

namespace Kestrola::Vexo::UI::Ship {

// One cannon of the catalogue: its name ("title"), one icon per fire in "list", "lock"
// while it cannot be bought; a click chooses it.
class UI_AddCannon_Item final : public UIBase {
public:
    UI_AddCannon_Item(Toolkit::ObjectPtr root, Common::Callback<UI_AddCannon_Item&> clickEvent);

    void OnCreate(Toolkit::ObjectPtr root) override;
    void OnHide() override;
    void RefreshItem(const std::shared_ptr<Logic::Boat::CannonData>& cannon);

    std::shared_ptr<Logic::Boat::CannonData> CurCannonData() const { return m_CurCannonData.lock(); }

private:
    std::shared_ptr<Toolkit::TextField> m_TextName;
    std::shared_ptr<Toolkit::List> m_FireList;
    Toolkit::ObjectPtr m_LockGroup;
    std::weak_ptr<Logic::Boat::CannonData> m_CurCannonData;
    Common::Callback<UI_AddCannon_Item&> m_ClickEvent;
};

} // namespace Kestrola::Vexo::UI::Ship
