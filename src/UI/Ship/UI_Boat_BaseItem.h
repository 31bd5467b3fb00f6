#pragma once
#include "Toolkit/Loader.h"
#include "Toolkit/TextField.h"
#include "UI/UIBase.h"

#include <cstdint>

namespace Kestrola::Vexo::Data::Boat {
class BoatInfo;
}

namespace Kestrola::Vexo::UI::Ship {

// A boat type: its icon ("icon", from the common package) and its name ("title").
class UI_Boat_BaseItem : public UIBase {
public:
    explicit UI_Boat_BaseItem(Toolkit::ObjectPtr root);

    void OnCreate(Toolkit::ObjectPtr root) override;
    void OnHide() override;

    virtual void RefreshItem(int32_t boatId);
    virtual void RefreshItem(const Data::Boat::BoatInfo* info);
    virtual void RefreshItem();

    const Data::Boat::BoatInfo* CurBoatInfo() const { return m_CurBoatInfo; }

protected:
    // For a derived item, which binds through its own OnCreate.
    UI_Boat_BaseItem() = default;

    std::shared_ptr<Toolkit::Loader> m_BoatIcon;
    std::shared_ptr<Toolkit::TextField> m_TextName;
    const Data::Boat::BoatInfo* m_CurBoatInfo = nullptr;
};

} // namespace Kestrola::Vexo::UI::Ship
