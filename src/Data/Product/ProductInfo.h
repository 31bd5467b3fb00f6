#pragma once
#include "Common/Enums.h"
#include "Data/RecordIo.h"

namespace Kestrola::Vexo::Data::Product {

// A trade product: its category (a ProductType number in an int column) and base price.
class ProductInfo : public TableRecord<ProductInfo> {
public:
    static constexpr size_t kMinBytes = 14;

    int32_t ProductId() const { return m_ProductId; }
    const TableText& Name() const { return m_Name; }
    // Compared with the first parameter of product-kind buffs, so kept as the full int.
    int32_t ProductType() const { return m_ProductType; }
    int32_t Price() const { return m_Price; }

    template <typename Self, typename Io>
    static void Layout(Self& s, Io& io)
    {
        io.Int("ProductId", s.m_ProductId);
        io.Text("Name", s.m_Name);
        io.template IntColumn<Vexo::Common::ProductType>("ProductType", s.m_ProductType);
        io.Int("Price", s.m_Price);
    }

private:
    int32_t m_ProductId = 0;
    TableText m_Name;
    int32_t m_ProductType = 0;
    int32_t m_Price = 0;
};

} // namespace Kestrola::Vexo::Data::Product
