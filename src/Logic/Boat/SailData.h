#pragma once
#include "Logic/Boat/SailInfo.h"

#include <cstdint>
#include <vector>

namespace Kestrola::Vexo::Logic::Boat {

// A voyage along the shortest route between two lands, as legs in sailing order.
class SailData {
public:
    SailData(int32_t startId, int32_t endId);
    // The legs of a route already found, given as its lands from start to end.
    explicit SailData(const std::vector<int32_t>& pathList);

    // Rebuilds the legs for a new route; false (and no legs) when no route joins the lands.
    bool RefreshSail(int32_t startId, int32_t endId);
    // The legs of a route given as its lands: every line of a land that ends at the next.
    void RefreshSail(const std::vector<int32_t>& pathList);

    bool HasRoute() const { return m_HasRoute; }
    int32_t Distance() const { return m_Distance; }
    void SetDistance(int32_t distance) { m_Distance = distance; }
    const std::vector<SailInfo>& SailList() const { return m_SailList; }
    std::vector<SailInfo>& SailList() { return m_SailList; }
    int32_t TartLandId() const { return m_TartLandId; }
    int32_t StartLandId() const { return m_StartLandId; }

private:
    int32_t m_TartLandId = 0;
    int32_t m_StartLandId = 0;
    int32_t m_Distance = 0;
    bool m_HasRoute = false;
    std::vector<SailInfo> m_SailList;
};

} // namespace Kestrola::Vexo::Logic::Boat
