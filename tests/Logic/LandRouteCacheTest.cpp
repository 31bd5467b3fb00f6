/*
 * Holds RouteCache to the exact routes that RouteGraph finds by itself, on generated maps full of
 * ties where several routes are equally short. Grid and Tangle make the maps, Queries makes a
 * shuffled list of questions, and Text turns both answers into strings for comparison. One test
 * gives the cache free room and counts its searches; the other caps it tightly, so that it must
 * drop what it holds and search again. Fixed seeds make each run ask the same questions.
 */
#include "Engine/Random.h"
#include "Logic/Land/RouteCache.h"
#include "Logic/Land/RouteGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

using Kestrola::Vexo::Engine::Random;
using Kestrola::Vexo::Logic::Land::RouteCache;
using Kestrola::Vexo::Logic::Land::RouteGraph;

namespace {

using Lands = std::vector<RouteGraph::LandNode>;

// A square of lands joined to their neighbours both ways by lines of one length: between
// two corners many routes are equally short. Some lands are other countries' homes.
Lands Grid(int side, int32_t length, std::vector<int32_t> foreignHomes)
{
    Lands lands;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int32_t id = 1 + y * side + x;
            RouteGraph::LandNode land{id, std::find(foreignHomes.begin(), foreignHomes.end(), id) != foreignHomes.end(), {}};
            // Each land lists its lines in the same order: right, down, left, up. Which of several
            // equal routes wins depends on the order of lines, so changing this order changes the
            // expected routes.
            for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{-1, 0}, std::pair{0, -1}})
                if (x + dx >= 0 && x + dx < side && y + dy >= 0 && y + dy < side)
                    land.Lines.push_back({1 + (y + dy) * side + x + dx, length});
            lands.push_back(land);
        }
    return lands;
}

// Lands joined at random by short lines, zero-length and doubled lines among them.
Lands Tangle(int count, uint64_t seed)
{
    Random random(seed);
    Lands lands;
    for (int32_t id = 1; id <= count; ++id) {
        RouteGraph::LandNode land{id, random.Below(8) == 0, {}};
        const uint32_t lines = random.Below(5);
        for (uint32_t l = 0; l < lines; ++l) {
            // The end may be the land itself, so lines that lead back to their own start occur as
            // well.
            const int32_t end = 1 + static_cast<int32_t>(random.Below(static_cast<uint32_t>(count)));
            const auto length = static_cast<int32_t>(random.Below(3));
            land.Lines.push_back({end, length});
            if (random.Below(4) == 0)
                land.Lines.push_back({end, length});
        }
        lands.push_back(land);
    }
    return lands;
}

struct Query {
    int32_t start, end, main;
};

// Every pair of lands with each home land, in an order of the seed's choosing, each asked
// twice.
std::vector<Query> Queries(const Lands& lands, const std::vector<int32_t>& mains, uint64_t seed)
{
    std::vector<Query> queries;
    for (const auto& a : lands)
        for (const auto& b : lands)
            for (int32_t main : mains)
                queries.push_back({a.LandId, b.LandId, main});
    queries.push_back({lands.front().LandId, 999, mains.front()}); // a land the map lacks
    Random random(seed);
    // Shuffles from the back: each position swaps with a random one at or before it, possibly
    // itself, so no query is lost or doubled.
    for (size_t i = queries.size(); i > 1; --i)
        std::swap(queries[i - 1], queries[random.Below(static_cast<uint32_t>(i))]);
    auto twice = queries;
    // The second half repeats the first in the same order, so its questions can be answered from
    // what the first half left in the cache.
    twice.insert(twice.end(), queries.begin(), queries.end());
    return twice;
}

std::string Text(const RouteCache::Route& route)
{
    if (!route)
        return "none";
    std::string text;
    for (int32_t id : *route)
        text += std::to_string(id) + " ";
    return text;
}

} // namespace

TEST(LandRouteCache, EveryRouteKeptIsTheRouteAFreshSearchFinds)
{
    struct Case {
        const char* name;
        Lands lands;
        std::vector<int32_t> mains;
    };
    const Case cases[] = {
        {"equal lines on a grid", Grid(5, 3, {}), {1}},
        {"zero-length lines on a grid", Grid(4, 0, {}), {1, 16}},
        {"foreign homes across the grid", Grid(5, 1, {7, 8, 13, 19}), {1, 7, 13}},
        {"a tangle of short, zero and doubled lines", Tangle(30, 3), {1, 2, 5}},
    };
    for (const auto& c : cases) {
        RouteGraph shared(c.lands);
        RouteCache cache;
        size_t asked = 0, differentWays = 0;
        for (const Query& q : Queries(c.lands, c.mains, 11)) {
            // A new graph for each question keeps earlier searches from influencing the expected
            // route, while the cache works on one shared graph throughout.
            RouteGraph fresh(c.lands);
            const auto expected = fresh.SearchPath(q.start, q.end, q.main);
            ASSERT_EQ(Text(cache.Find(shared, q.start, q.end, q.main)), Text(expected))
                << c.name << ": " << q.start << " -> " << q.end << " from home " << q.main;
            ++asked;
            differentWays += expected && expected->size() > 2;
        }
        // One search serves all ends for a given start and home. The 5 by 5 grid with one home
        // asks 1252 questions but needs only 25 searches. The question about land 999 adds none,
        // because its start and home are searched anyway.
        EXPECT_EQ(cache.Searches(), c.lands.size() * c.mains.size()) << c.name << ": one search from each land and home";
        EXPECT_GT(differentWays, asked / 8) << c.name << ": many routes pass lands where ties are settled";
    }
}

TEST(LandRouteCache, ACacheThatStartsAgainWhenFullStillFindsTheSameRoutes)
{
    const Lands lands = Tangle(200, 8);
    const std::vector<int32_t> mains{1, 2};
    RouteGraph shared(lands), reference(lands);
    // The limit counts lands held, not routes: 10 x 200 is 2000, and one search takes up 200.
    RouteCache cache(10 * lands.size()); // ten searches' worth
    Random random(4);
    for (int i = 0; i < 5000; ++i) {
        const auto start = static_cast<int32_t>(1 + random.Below(200));
        const auto end = static_cast<int32_t>(1 + random.Below(200));
        const int32_t main = mains[random.Below(2)];
        ASSERT_EQ(Text(cache.Find(shared, start, end, main)), Text(reference.SearchPath(start, end, main)))
            << start << " -> " << end << " from home " << main;
        ASSERT_LE(cache.Held(), 10 * lands.size());
    }
    // There are only 200 starts x 2 homes = 400 different searches, so a higher count proves that
    // some were dropped and done again.
    EXPECT_GT(cache.Searches(), 400u) << "it started again and again and searched anew";
}
