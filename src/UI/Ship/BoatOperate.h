#pragma once
#include "Common/Callback.h"
#include "Common/Enums.h"
#include "Toolkit/Geometry.h"

#include <cstdint>
#include <memory>

namespace Kestrola::Vexo::Logic::Boat {
class BoatData;
}

namespace Kestrola::Vexo::UI::Ship {

// What the order window shows and what a land in its list is.
enum class OperationState : uint8_t { Trade = 0, Explore = 1, GoTo = 2, GoToFight = 3, Max = 4 };
enum class OperatelandState : uint8_t { Free = 0, Trade = 1, Fight = 2, Max = 3 };

// The operation window's data: the boat and the stage point beside its marker.
class BoatOperate {
public:
    BoatOperate(std::shared_ptr<Logic::Boat::BoatData> boat, Toolkit::Vec2 pos) : m_BoatData(std::move(boat)), m_Pos(pos) {}

    std::shared_ptr<Logic::Boat::BoatData> BoatData() const { return m_BoatData.lock(); }
    Toolkit::Vec2 Pos() const { return m_Pos; }

private:
    std::weak_ptr<Logic::Boat::BoatData> m_BoatData;
    Toolkit::Vec2 m_Pos;
};

// The order window's data: the boat, the kind of order and what confirming does with the
// chosen land.
class OperateSpecifyData {
public:
    OperateSpecifyData(std::shared_ptr<Logic::Boat::BoatData> boat, Common::OperateType type, Common::Callback<int32_t> confirm)
        : m_CurBoatData(std::move(boat)), m_CurOperateType(type), m_ConfirmEvent(std::move(confirm))
    {
    }

    std::shared_ptr<Logic::Boat::BoatData> CurBoatData() const { return m_CurBoatData.lock(); }
    Common::OperateType CurOperateType() const { return m_CurOperateType; }
    const Common::Callback<int32_t>& ConfirmEvent() const { return m_ConfirmEvent; }

private:
    std::weak_ptr<Logic::Boat::BoatData> m_CurBoatData;
    Common::OperateType m_CurOperateType;
    Common::Callback<int32_t> m_ConfirmEvent;
};

} // namespace Kestrola::Vexo::UI::Ship
