/*
 * Scans a land's settlement sites in order and returns a pointer into its own list.
 */
#include "Data/Land/LandInfo.h"

namespace Kestrola::Vexo::Data::Land {

const SettlementInfo* LandInfo::AboriginalSettlementInfo() const
{
    for (const auto& site : m_SettlementList)
        if (site.IsSpecify())
            return &site;
    return nullptr;
}

} // namespace Kestrola::Vexo::Data::Land
