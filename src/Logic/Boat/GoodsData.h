#pragma once
#include "Common/Enums.h"
#include "Data/Cannnon/CannonInfo.h"
#include "Data/Product/ProductInfo.h"

#include <cstdint>
#include <string>

namespace Kestrola::Vexo::Logic::Boat {

// One cargo entry: a stack of one product or one cannon kind at one unit price.
class GoodsData {
public:
    // The row is looked up in the product or cannon table; an id missing there keeps no row
    // and no name.
    GoodsData(Common::GoodsType type, int32_t id, float price, int32_t num = 1);

    // Adds to the count (nNum may be negative); the count stops at its limits.
    void ChangeNum(int32_t nNum);

    Common::GoodsType EGoodsType() const { return m_eGoodsType; }
    int32_t GoodsId() const { return m_GoodsId; }
    float Price() const { return m_Price; }
    int32_t CurNum() const { return m_nNum; }
    // The name in the entry's row; empty without one.
    std::string StrName() const;
    // The row of the entry's kind; none for the other kind.
    const Data::Product::ProductInfo* CurProductInfo() const { return m_ProductInfo; }
    const Data::Cannnon::CannonInfo* CurCannonInfo() const { return m_CannonInfo; }

private:
    Common::GoodsType m_eGoodsType;
    int32_t m_GoodsId;
    float m_Price;
    int32_t m_nNum;
    const Data::Product::ProductInfo* m_ProductInfo = nullptr;
    const Data::Cannnon::CannonInfo* m_CannonInfo = nullptr;
};

} // namespace Kestrola::Vexo::Logic::Boat
