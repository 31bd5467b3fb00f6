#include "Common/SafeConvert.h"
#include "Logic/Boat/CargoHold.h"
#include "Support/SeaWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

using namespace Kestrola::Vexo;
using Common::GoodsType;
using Logic::Boat::CargoHold;
using Logic::Boat::GoodsData;

namespace {

// The hold as a plain list walked every time: what the hold's figures must equal.
struct PlainEntry {
    GoodsType type;
    int32_t id;
    float price;
    int32_t num;
};

struct PlainHold {
    std::vector<PlainEntry> entries;

    void Add(const PlainEntry& goods)
    {
        for (auto& entry : entries)
            if (entry.type == goods.type && entry.id == goods.id && entry.price == goods.price) {
                entry.num = Common::SaturateAdd(entry.num, goods.num);
                return;
            }
        entries.push_back(goods);
    }
    int32_t Count() const
    {
        int32_t total = 0;
        for (const auto& entry : entries)
            total = Common::SaturateAdd(total, entry.num);
        return total;
    }
    // Cannon 1 of the sea world fires 5; other ids have no row.
    float CannonFire() const
    {
        float fire = 0;
        for (const auto& entry : entries)
            if (entry.type == GoodsType::Cannon && entry.id == 1)
                fire += static_cast<float>(entry.num) * 5.0f;
        return fire;
    }
};

void ExpectSame(const CargoHold& hold, const PlainHold& plain, int step)
{
    ASSERT_EQ(hold.List().size(), plain.entries.size()) << "step " << step;
    for (size_t i = 0; i < plain.entries.size(); ++i) {
        const auto& got = *hold.List()[i];
        const auto& want = plain.entries[i];
        EXPECT_EQ(got.EGoodsType(), want.type) << "step " << step << " entry " << i;
        EXPECT_EQ(got.GoodsId(), want.id) << "step " << step << " entry " << i;
        EXPECT_EQ(std::bit_cast<uint32_t>(got.Price()), std::bit_cast<uint32_t>(want.price)) << "step " << step;
        EXPECT_EQ(got.CurNum(), want.num) << "step " << step << " entry " << i;
    }
    EXPECT_EQ(hold.Count(), plain.Count()) << "step " << step;
    EXPECT_EQ(std::bit_cast<uint32_t>(hold.CannonFire()), std::bit_cast<uint32_t>(plain.CannonFire())) << "step " << step;
}

} // namespace

// Random loads, merges, removals and unloads, with both zeros, prices that are not numbers,
// counts below zero and counts at their limits: the entries, their order, the count and the
// cannons' fire always equal those of the plain list.
TEST(CargoHold, EqualsAPlainListWalkedInOrder)
{
    Testing::SeaGame game; // the cannon rows
    const std::array<float, 6> prices{0.0f, -0.0f, 1.5f, 2.0f, 0.1f + 0.2f, std::nanf("")};
    const std::array<int32_t, 6> nums{1, 1, 3, -2, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min() / 2};
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        const auto below = [&random](size_t n) { return static_cast<size_t>(random() % n); };
        CargoHold hold;
        PlainHold plain;
        // Big counts only in some runs, so that most runs keep every count at zero or above.
        const size_t numChoices = seed % 3 == 0 ? nums.size() : 3;
        for (int step = 0; step < 300; ++step) {
            const size_t op = below(10);
            if (op < 7) {
                const PlainEntry goods{below(2) ? GoodsType::Cannon : GoodsType::Product, static_cast<int32_t>(1 + below(3) * 4),
                                       prices[below(prices.size())], nums[below(numChoices)]};
                hold.Add(std::make_shared<GoodsData>(goods.type, goods.id, goods.price, goods.num));
                plain.Add(goods);
            } else if (op < 9 && !plain.entries.empty()) {
                const size_t at = below(plain.entries.size());
                EXPECT_TRUE(hold.Remove(hold.List()[at]));
                plain.entries.erase(plain.entries.begin() + static_cast<std::ptrdiff_t>(at));
            } else if (op == 9 && below(4) == 0) {
                hold.RemoveProducts();
                std::erase_if(plain.entries, [](const auto& e) { return e.type == GoodsType::Product; });
            }
            ExpectSame(hold, plain, step);
            if (HasFailure())
                return;
        }
    }
}

TEST(CargoHold, GoodsNotAboardAreNotRemoved)
{
    Testing::SeaGame game;
    CargoHold hold;
    auto aboard = std::make_shared<GoodsData>(GoodsType::Product, 1, 2.0f, 4);
    hold.Add(aboard);
    // The same kind, id and price, but another entry: it was never added itself.
    EXPECT_FALSE(hold.Remove(std::make_shared<GoodsData>(GoodsType::Product, 1, 2.0f, 4)));
    EXPECT_FALSE(hold.Remove(nullptr));
    EXPECT_EQ(hold.Count(), 4);
    EXPECT_TRUE(hold.Remove(aboard));
    EXPECT_EQ(hold.Count(), 0);
    // Its key is free again: a new load makes a new entry.
    hold.Add(std::make_shared<GoodsData>(GoodsType::Product, 1, 2.0f, 1));
    ASSERT_EQ(hold.List().size(), 1u);
    EXPECT_NE(hold.List().front(), aboard);
}
