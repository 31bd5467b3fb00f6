/*
 * Checks the byte layout of a product record and the handling of a repeated product id. Rows are
 * turned into bytes and read back by the manager.
 */
#include "Data/Product/ProductDataMgr.h"
#include "Engine/Log.h"
#include "Support/TableFixture.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Data::Product::ProductDataMgr;
using Data::Product::ProductInfo;
using Engine::LogCapture;
using Engine::LogLevel;
using Testing::Json;

TEST(ProductDataMgrTest, ProductTypeIsAnIntColumn)
{
    // The row names the type as text, "Spices", but the table stores its number.
    auto bytes = Testing::TableBytes<ProductInfo>(
        Json::array({{{"ProductId", 1}, {"Name", "p"}, {"ProductType", "Spices"}, {"Price", 12}}}));
    // Table count 4, id 4, name 3 (a 2-byte length and one letter), type 4 and price 4: 19 bytes.
    EXPECT_EQ(bytes.size(), 4u + 4 + 3 + 4 + 4);
    ProductDataMgr mgr;
    mgr.LoadBytes(bytes);
    ASSERT_NE(mgr.GetProductInfo(1), nullptr);
    EXPECT_EQ(mgr.GetProductInfo(1)->ProductType(), static_cast<int>(Common::ProductType::Spices));
    EXPECT_EQ(mgr.GetProductInfo(1)->Price(), 12);
}

TEST(ProductDataMgrTest, DuplicateIdIsAnError)
{
    ProductDataMgr mgr;
    LogCapture log;
    mgr.LoadBytes(Testing::TableBytes<ProductInfo>(Json::array({
        {{"ProductId", 2}, {"Name", "a"}, {"ProductType", 1}, {"Price", 1}},
        {{"ProductId", 2}, {"Name", "b"}, {"ProductType", 2}, {"Price", 2}},
    })));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ProductDataMgr Load has the same productId, 2"));
    // The first record stays and the later one is dropped.
    EXPECT_EQ(mgr.GetProductInfo(2)->Name(), "a");
}
