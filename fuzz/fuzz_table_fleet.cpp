// The boat, cannon and product tables from outside bytes. Input: [table selector] [bytes].
#include "Data/Boat/BoatDataMgr.h"
#include "Data/Cannnon/CannonDataMgr.h"
#include "Data/Product/ProductDataMgr.h"
#include "FuzzTables.h"

using namespace Kestrola::Vexo::Data;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzTables::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An empty input must leave here: the selector is read from data[0], and size - 1 would wrap
    // round to a huge length.
    if (size == 0)
        return 0;
    std::span<const uint8_t> bytes(data + 1, size - 1);
    // The remainder gives every selector byte a table: 7 % 3 is 1, so 7 loads the cannon table,
    // and a remainder of 2 falls to the product table.
    switch (data[0] % 3) {
    case 0:
        FuzzTables::LoadAndRebuild<Boat::BoatDataMgr>("boat", bytes, [](const Boat::BoatDataMgr& mgr) {
            // Pointers are compared, not contents, so the look-up by id must return the very row
            // that is listed. Two listed rows with one id could not both pass.
            for (const auto* boat : mgr.AllBoats())
                FuzzTables::Check(mgr.GetBoatInfo(boat->Id()) == boat);
        });
        break;
    case 1:
        FuzzTables::LoadAndRebuild<Cannnon::CannonDataMgr>("cannon", bytes, [](const Cannnon::CannonDataMgr& mgr) {
            for (const auto* cannon : mgr.AllCannonList())
                FuzzTables::Check(mgr.GetCannonInfo(cannon->Id()) == cannon);
        });
        break;
    default:
        FuzzTables::LoadAndRebuild<Product::ProductDataMgr>("product", bytes, [](const Product::ProductDataMgr& mgr) {
            for (const auto* product : mgr.AllProducts())
                FuzzTables::Check(mgr.GetProductInfo(product->ProductId()) == product);
        });
    }
    return 0;
}
