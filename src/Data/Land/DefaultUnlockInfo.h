#pragma once
#include "Data/RecordIo.h"

namespace Kestrola::Vexo::Data::Land {

// One starting boat of a force: its type and the cannons fitted to it.
class DefaultUnlockInfo : public TableRecord<DefaultUnlockInfo> {
public:
    static constexpr size_t kMinBytes = 12;

    int32_t BoatId() const { return m_BoatId; }
    int32_t CannonId() const { return m_CannonId; }
    int32_t CannonNum() const { return m_CannonNum; }

    template <typename Self, typename Io>
    static void Layout(Self& s, Io& io)
    {
        io.Int("BoatId", s.m_BoatId);
        io.Int("CannonId", s.m_CannonId);
        io.Int("CannonNum", s.m_CannonNum);
    }

private:
    int32_t m_BoatId = 0;
    int32_t m_CannonId = 0;
    int32_t m_CannonNum = 0;
};

} // namespace Kestrola::Vexo::Data::Land
