#pragma once
#include "Data/Land/LineInfo.h"

#include <cstdint>

namespace Kestrola::Vexo::Logic::Boat {

// One leg of a voyage: a route line of the land table from its start land.
class SailInfo {
public:
    SailInfo(int32_t startLandId, const Data::Land::LineInfo* line, Data::MapPoint linePos)
        : m_StartLandId(startLandId), m_CurLineInfo(line), m_LinePos(linePos)
    {
    }

    int32_t StartLandId() const { return m_StartLandId; }
    void SetStartLandId(int32_t landId) { m_StartLandId = landId; }
    const Data::Land::LineInfo* CurLineInfo() const { return m_CurLineInfo; }
    void SetCurLineInfo(const Data::Land::LineInfo* line) { m_CurLineInfo = line; }
    // The start land's marker point; the line's path is relative to it.
    Data::MapPoint LinePos() const { return m_LinePos; }
    void SetLinePos(Data::MapPoint pos) { m_LinePos = pos; }

private:
    int32_t m_StartLandId;
    const Data::Land::LineInfo* m_CurLineInfo;
    Data::MapPoint m_LinePos;
};

} // namespace Kestrola::Vexo::Logic::Boat
