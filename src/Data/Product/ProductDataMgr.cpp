/*
 * Loads the product table, checking each record's id once the record is complete.
 */
#include "Data/Product/ProductDataMgr.h"

#include "Engine/Log.h"

namespace Kestrola::Vexo::Data::Product {

void ProductDataMgr::Load(Vexo::Common::FileStreamEx& fs)
{
    RecordReader io(fs, "ProductDataMgr", Arena());
    ReadTableRecords(io, m_dicProductInfo, [this](const ProductInfo& product) {
        int32_t id = product.ProductId();
        // The id is known only after the record is filled, so duplicates are settled here; a
        // repeat is logged and loading goes on.
        if (!m_dicProductInfo.KeepLast(id))
            Engine::Log::Error("ProductDataMgr Load has the same productId, {}", id);
    });
    io.End();
}

} // namespace Kestrola::Vexo::Data::Product
