#include "Data/Regime/RegimeDataMgr.h"

#include "Engine/Log.h"

namespace Kestrola::Vexo::Data::Regime {

void RegimeDataMgr::Load(Vexo::Common::FileStreamEx& fs)
{
    RecordReader io(fs, "RegimeDataMgr");
    ReadTableRecords<RegimeInfo>(io, [this](std::unique_ptr<RegimeInfo> info) {
        int32_t id = info->RegimeId();
        const RegimeInfo* kept = info.get();
        if (m_dicRegimeInfo.Add(id, std::move(info)))
            m_RegimeList.push_back(kept);
        else
            Engine::Log::Warning("RegimeDataMgr Load has the same regimeId, {}", id);
    });
    io.End();
}

void RegimeDataMgr::Destroy()
{
    m_RegimeList.clear();
    m_dicRegimeInfo.Clear();
}

} // namespace Kestrola::Vexo::Data::Regime
