/*
 * Ties a land's product entry to its product row and to the two buff rows of its kind, all looked
 * up once at construction. The buff values are read from BuffLogic at each call instead, so they
 * can change during a game.
 */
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
    // ProductType reads m_CurProductInfo, which the initializer list has set; without a product
    // row both lookups use kind 0.
    const auto& buffs = Data::StaticData::BuffMgr();
    m_QualityBuffInfo = buffs.GetBuffInfo(BuffType::QualityIncrease, ProductType(), 0);
    m_OutputBuffInfo = buffs.GetBuffInfo(BuffType::OutputIncrease, ProductType(), 0);
}

namespace {

// Gives 0 both when the table has no such row and when BuffLogic has no buff for it.
int32_t ValueOf(const Data::Buff::BuffInfo* row)
{
    const auto* buff = row ? Buff::BuffLogic::GetBuffData(row->BuffId()) : nullptr;
    return buff ? buff->BuffValue() : 0;
}

} // namespace

int32_t ProductData::QualityBuffValue() const { return ValueOf(m_QualityBuffInfo); }

int32_t ProductData::OutputBuffValue() const { return ValueOf(m_OutputBuffInfo); }

} // namespace Kestrola::Vexo::Logic::Land
