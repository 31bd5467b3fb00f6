#pragma once
#include "Data/RecordIo.h"

namespace Kestrola::Vexo::Data::Regime {

// A boat or cannon type a regime may field from a point of the game's elapsed time on.
class SupplyInfo : public TableRecord<SupplyInfo> {
public:
    static constexpr size_t kMinBytes = 8;

    int32_t Id() const { return m_Id; }
    int32_t UnlockTime() const { return m_UnlockTime; }

    template <typename Self, typename Io>
    static void Layout(Self& s, Io& io)
    {
        io.Int("Id", s.m_Id);
        io.Int("UnlockTime", s.m_UnlockTime);
    }

private:
    int32_t m_Id = 0;
    int32_t m_UnlockTime = 0;
};

} // namespace Kestrola::Vexo::Data::Regime
