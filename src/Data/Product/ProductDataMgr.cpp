#include "Data/Product/ProductDataMgr.h"

#include "Engine/Log.h"

namespace Kestrola::Vexo::Data::Product {

void ProductDataMgr::Load(Vexo::Common::FileStreamEx& fs)
{
    RecordReader io(fs, "ProductDataMgr");
    ReadTableRecords<ProductInfo>(io, [this](std::unique_ptr<ProductInfo> product) {
        int32_t id = product->ProductId();
        if (!m_dicProductInfo.Add(id, std::move(product)))
            Engine::Log::Error("ProductDataMgr Load has the same productId, {}", id);
    });
    io.End();
}

} // namespace Kestrola::Vexo::Data::Product
