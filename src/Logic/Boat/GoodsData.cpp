/*
 * Ties a cargo entry to its table row when it is made and keeps its count within limits.
 */
#include "Logic/Boat/GoodsData.h"

#include "Common/SafeConvert.h"
#include "Data/StaticData.h"

namespace Kestrola::Vexo::Logic::Boat {

GoodsData::GoodsData(Common::GoodsType type, int32_t id, float price, int32_t num)
    : m_eGoodsType(type), m_GoodsId(id), m_Price(price), m_nNum(num)
{
    // Any type but Cannon is looked up as a product, so at most one row pointer is set, and
    // StrName takes whichever it is.
    if (type == Common::GoodsType::Cannon)
        m_CannonInfo = Data::StaticData::CannonMgr().GetCannonInfo(id);
    else
        m_ProductInfo = Data::StaticData::ProductMgr().GetProductInfo(id);
}

std::string GoodsData::StrName() const
{
    return m_CannonInfo ? m_CannonInfo->Name().Str() : m_ProductInfo ? m_ProductInfo->Name().Str() : std::string();
}

void GoodsData::ChangeNum(int32_t nNum) { m_nNum = Common::SaturateAdd(m_nNum, nNum); }

} // namespace Kestrola::Vexo::Logic::Boat
