#pragma once
#include "Data/RecordIo.h"

namespace Kestrola::Vexo::Data::Land {

// A product a land offers, with the thresholds the land must reach before it is offered.
class LandProductInfo : public TableRecord<LandProductInfo> {
public:
    static constexpr size_t kMinBytes = 20;

    int32_t ProductId() const { return m_ProductId; }
    int32_t ProductNum() const { return m_ProductNum; }
    // Thresholds are stored as ints and held sign-extended: -1 is never reached.
    uint64_t SearchParam() const { return m_SearchParam; }
    uint64_t ProsperityParam() const { return m_ProsperityParam; }
    uint64_t BriberyParam() const { return m_BriberyParam; }

    template <typename Self, typename Io>
    static void Layout(Self& s, Io& io)
    {
        io.Int("ProductId", s.m_ProductId);
        io.Int("ProductNum", s.m_ProductNum);
        io.WideInt("SearchParam", s.m_SearchParam);
        io.WideInt("ProsperityParam", s.m_ProsperityParam);
        io.WideInt("BriberyParam", s.m_BriberyParam);
    }

private:
    int32_t m_ProductId = 0;
    int32_t m_ProductNum = 0;
    uint64_t m_SearchParam = 0;
    uint64_t m_ProsperityParam = 0;
    uint64_t m_BriberyParam = 0;
};

} // namespace Kestrola::Vexo::Data::Land
