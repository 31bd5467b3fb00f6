#pragma once
#include "Data/KeyedTable.h"
#include "Data/Land/LandInfo.h"
#include "Data/StaticDataMgrBase.h"

#include <optional>
#include <utility>

namespace Kestrola::Vexo::Data::Land {

// The land table: every land by id in file order, the list of all routes and the lands
// visible when a game starts.
class LandDataMgr : public StaticDataMgrBase {
public:
    using StaticDataMgrBase::Load;

    const KeyedTable<int32_t, LandInfo>& AllLand() const { return m_dicLandInfo; }
    const std::vector<LineInfo>& AllLineList() const { return m_AllLineList; }
    const TableList<int32_t>& DefaultUnlockList() const { return m_DefaultUnlockList; }

    const LandInfo* GetLandById(int32_t landId) const { return m_dicLandInfo.Find(landId); }
    std::vector<int32_t> GetLandListByType(Vexo::Common::LandType eType) const;
    // Every land in file order with the end lands of its own routes, in their order.
    std::vector<std::pair<int32_t, std::vector<int32_t>>> GetGraphMap() const;
    // (start, end) of every route of the list of all routes.
    std::vector<std::pair<int32_t, int32_t>> GetLineMap() const;
    // The land's marker point; (0, 0) for a land that is not in the table.
    MapPoint GetLandPos(int32_t landId) const;
    const LandProductInfo* GetProduct(int32_t landId, int32_t productId) const;

protected:
    void Load(Vexo::Common::FileStreamEx& fs) override;
    void Clear() override;

private:
    KeyedTable<int32_t, LandInfo> m_dicLandInfo;
    std::vector<LineInfo> m_AllLineList;
    TableList<int32_t> m_DefaultUnlockList;
};

} // namespace Kestrola::Vexo::Data::Land
