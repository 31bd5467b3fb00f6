#pragma once
#include "Data/Cannnon/CannonInfo.h"

#include <cstdint>

namespace Kestrola::Vexo::Logic::Boat {

// One cannon of the player's catalogue: buyable once open, at its price after buffs.
class CannonData {
public:
    explicit CannonData(const Data::Cannnon::CannonInfo& info)
        : m_Id(info.Id()), m_CurCannonInfo(&info), m_IsOpen(info.IsOpen())
    {
    }

    // The table price, lowered by the CannonCoin buff when it is active.
    int32_t Price() const;

    int32_t Id() const { return m_Id; }
    void SetId(int32_t id) { m_Id = id; }
    const Data::Cannnon::CannonInfo& CurCannonInfo() const { return *m_CurCannonInfo; }
    void SetCurCannonInfo(const Data::Cannnon::CannonInfo& info) { m_CurCannonInfo = &info; }
    bool IsOpen() const { return m_IsOpen; }
    void SetIsOpen(bool isOpen) { m_IsOpen = isOpen; }

private:
    int32_t m_Id;
    const Data::Cannnon::CannonInfo* m_CurCannonInfo;
    bool m_IsOpen;
};

} // namespace Kestrola::Vexo::Logic::Boat
