#include "Logic/Land/ProductData.h"

#include "Data/StaticData.h"
#include "Logic/Buff/BuffLogic.h"

namespace Kestrola::Vexo::Logic::Land {

using Common::BuffType;

ProductData::ProductData(const Data::Land::LandProductInfo& landProduct)
    : m_BaseNum(landProduct.ProductNum()), m_ProductId(landProduct.ProductId()),
      m_CurProductInfo(Data::StaticData::ProductMgr().GetProductInfo(landProduct.ProductId())),
      m_LandProductInfo(&landProduct)
{
    if (m_CurProductInfo)
        m_BasePrice = m_CurProductInfo->Price();
}

int32_t ProductData::QualityBuffValue() const
{
    auto buff = Buff::BuffLogic::GetBuffData(BuffType::QualityIncrease, ProductType(), 0);
    return buff ? buff->BuffValue() : 0;
}

int32_t ProductData::OutputBuffValue() const
{
    auto buff = Buff::BuffLogic::GetBuffData(BuffType::OutputIncrease, ProductType(), 0);
    return buff ? buff->BuffValue() : 0;
}

} // namespace Kestrola::Vexo::Logic::Land
