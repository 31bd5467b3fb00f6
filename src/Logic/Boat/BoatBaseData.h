#pragma once
#include "Common/Enums.h"
#include "Data/Boat/BoatInfo.h"
#include "Logic/Boat/BoatAttributeMap.h"

#include <cstdint>

namespace Kestrola::Vexo::Logic::Boat {

// A boat type with its effective attributes: the table's base values raised by the
// player's research buffs. The shipyard catalogue holds one per boat row.
class BoatBaseData {
public:
    // The row is looked up in the boat table; an id missing there gives a boat whose
    // attributes are all 0.
    explicit BoatBaseData(int32_t boatId);
    explicit BoatBaseData(const Data::Boat::BoatInfo& info);
    virtual ~BoatBaseData() = default;

    int32_t GetAttributeValue(Common::BoatAttr eAttr) const { return m_BoatAttributeMap.Get(eAttr); }
    // Stores the value only when the attribute is present; never adds one.
    void UpdateProperty(Common::BoatAttr boatAttr, int32_t value) { m_BoatAttributeMap.Set(boatAttr, value); }
    // The value raised by the research buff of kind BoatProperty for that attribute.
    static int32_t BoatPropertyBuff(Common::BoatAttr boatAttr, int32_t value);

    virtual void FilterAttributeMap();
    virtual float GetTotalFight() const;
    virtual void UpdateBoatProperty();

    int32_t CurBoatId() const { return m_BoatId; }
    const Data::Boat::BoatInfo* CurBoatInfo() const { return m_CurBoatInfo; }
    bool IsOpen() const { return m_IsOpen; }
    void SetIsOpen(bool isOpen) { m_IsOpen = isOpen; }
    const BoatAttributeMap& AttributeMap() const { return m_BoatAttributeMap; }

protected:
    // For a derived boat, which runs Init itself so that its overrides take part.
    struct DeferInit {};
    BoatBaseData(int32_t boatId, DeferInit);
    // Open flag, base attributes, then buffed attributes.
    void Init();
    // The table's base value of attributes Speed to Back; 0 without a row.
    int32_t BaseValue(Common::BoatAttr attr) const;

    int32_t m_BoatId;
    const Data::Boat::BoatInfo* m_CurBoatInfo = nullptr;
    bool m_IsOpen = false;
    BoatAttributeMap m_BoatAttributeMap;
};

} // namespace Kestrola::Vexo::Logic::Boat
