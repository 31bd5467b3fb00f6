/*
 * Builds a route's return leg from a copy of the route, so whatever is not reassigned carries
 * over.
 */
#include "Data/Land/LineInfo.h"

namespace Kestrola::Vexo::Data::Land {

LineInfo LineInfo::Reversed(int32_t backLineId, MapPoint startMark, MapPoint endMark) const
{
    LineInfo back = *this;
    back.m_LineId = backLineId;
    back.m_StartId = m_EndId;
    back.m_EndId = m_StartId;
    back.m_PathList.assign(m_PathList.rbegin(), m_PathList.rend());
    // With start mark 10, end mark 30 and p.x 5, the point lies at 15, which is 10 + 5 - 30 = -15
    // from the end mark.
    for (auto& p : back.m_PathList)
        p = {startMark.x + p.x - endMark.x, startMark.y + p.y - endMark.y};
    return back;
}

} // namespace Kestrola::Vexo::Data::Land
