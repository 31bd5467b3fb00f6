/*
 * Serves products by id or as a whole list, both from one keyed table that Load fills and Clear
 * empties.
 */
#pragma once
#include "Data/KeyedTable.h"
#include "Data/Product/ProductInfo.h"
#include "Data/StaticDataMgrBase.h"

namespace Kestrola::Vexo::Data::Product {

// The product table, by product id in file order.
class ProductDataMgr : public StaticDataMgrBase {
public:
    using StaticDataMgrBase::Load;

    const ProductInfo* GetProductInfo(int32_t productId) const { return m_dicProductInfo.Find(productId); }
    std::vector<const ProductInfo*> AllProducts() const { return m_dicProductInfo.Values(); }

protected:
    // This override would hide the base class's Load overloads from callers without the
    // using-declaration above.
    void Load(Vexo::Common::FileStreamEx& fs) override;
    void Clear() override { m_dicProductInfo.Clear(); }

private:
    KeyedTable<int32_t, ProductInfo> m_dicProductInfo;
};

} // namespace Kestrola::Vexo::Data::Product
