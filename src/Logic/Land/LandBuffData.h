#pragma once
#include "Data/Land/LandBuffInfo.h"

#include <memory>
#include <string>

namespace Kestrola::Vexo::Logic::Buff {
class BuffData;
}

namespace Kestrola::Vexo::Logic::Land {

// One of a land's own buffs: made when the land reaches its thresholds, acting only on
// that land (and on the fleet for the fleet kinds).
class LandBuffData {
public:
    explicit LandBuffData(const Data::Land::LandBuffInfo& info) : m_Describe(info.Describe()), m_LandBuffInfo(&info) {}

    bool IsUnlock() const { return isUnlock; }
    const std::shared_ptr<Buff::BuffData>& CurBuffData() const { return m_BuffData; }
    const std::string& Describe() const { return m_Describe; }
    const Data::Land::LandBuffInfo& LandBuffInfo() const { return *m_LandBuffInfo; }

    void Unlock(std::shared_ptr<Buff::BuffData> buff)
    {
        m_BuffData = std::move(buff);
        isUnlock = true;
    }

private:
    bool isUnlock = false;
    std::shared_ptr<Buff::BuffData> m_BuffData;
    std::string m_Describe;
    const Data::Land::LandBuffInfo* m_LandBuffInfo;
};

} // namespace Kestrola::Vexo::Logic::Land
