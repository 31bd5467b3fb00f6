#pragma once
#include "Data/Buff/BuffInfo.h"
#include "Data/Land/LandProductInfo.h"
#include "Data/Product/ProductInfo.h"

#include <cstdint>

namespace Kestrola::Vexo::Logic::Land {

// One product of a land: its base quantity and price, and whether the land offers it yet.
class ProductData {
public:
    explicit ProductData(const Data::Land::LandProductInfo& landProduct);

    // The player's buffs of the product's kind that raise its price or its quantity on
    // every land (second parameter 0).
    int32_t QualityBuffValue() const;
    int32_t OutputBuffValue() const;
    // The product's kind, matched by the product-kind buffs; 0 without a product row.
    int32_t ProductType() const { return m_CurProductInfo ? m_CurProductInfo->ProductType() : 0; }

    int32_t BaseNum() const { return m_BaseNum; }
    int32_t ProductId() const { return m_ProductId; }
    int32_t BasePrice() const { return m_BasePrice; }
    // True once the product is offered; it never goes back.
    bool IsLock() const { return m_IsLock; }
    void Unlock() { m_IsLock = true; }
    const Data::Product::ProductInfo* CurProductInfo() const { return m_CurProductInfo; }
    const Data::Land::LandProductInfo& LandProductInfo() const { return *m_LandProductInfo; }

private:
    int32_t m_BaseNum;
    int32_t m_ProductId;
    int32_t m_BasePrice = 0;
    bool m_IsLock = false;
    const Data::Product::ProductInfo* m_CurProductInfo;
    const Data::Land::LandProductInfo* m_LandProductInfo;
    // The buff rows of the product's kind, found once: the table stays as it is for a game.
    const Data::Buff::BuffInfo* m_QualityBuffInfo = nullptr;
    const Data::Buff::BuffInfo* m_OutputBuffInfo = nullptr;
};

} // namespace Kestrola::Vexo::Logic::Land
