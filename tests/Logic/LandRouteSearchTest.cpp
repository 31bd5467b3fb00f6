#include "Logic/Land/MinHeap.h"
#include "Logic/Land/RouteGraph.h"
#include "Engine/Random.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

using Kestrola::Vexo::Logic::Land::MinHeap;
using Kestrola::Vexo::Logic::Land::RouteGraph;
using Path = std::optional<std::vector<int32_t>>;

namespace {

RouteGraph::LandNode Land(int32_t id, std::vector<RouteGraph::Line> lines, bool regimeLead = false)
{
    return {id, regimeLead, std::move(lines)};
}

constexpr int32_t kHome = 1;

} // namespace

TEST(LandRouteSearch, HeapThrowsWhenEmptyAndNeverSwapsEqualValues)
{
    MinHeap heap;
    try {
        heap.ExtractMin();
        FAIL() << "no throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Heap is empty.");
    }
    heap.Insert(10, 5.0f);
    heap.Insert(11, 5.0f);
    heap.Insert(12, 5.0f);
    heap.Insert(13, 1.0f);
    EXPECT_EQ(heap.ExtractMin().Key, 13);
    // The last node moves to the root and stays there against equal children, so equal
    // values come out in the heap's arrangement, not in arrival order.
    EXPECT_EQ(heap.ExtractMin().Key, 11);
    EXPECT_EQ(heap.ExtractMin().Key, 12);
    EXPECT_EQ(heap.ExtractMin().Key, 10);
    EXPECT_TRUE(heap.IsEmpty());
}

namespace {

// The heap's rules written the plain way, swap by swap.
class SwapHeap {
public:
    void Insert(int32_t key, float value)
    {
        m_Nodes.push_back({key, value});
        for (size_t i = m_Nodes.size() - 1; i > 0 && m_Nodes[i].Value < m_Nodes[(i - 1) / 2].Value; i = (i - 1) / 2)
            std::swap(m_Nodes[i], m_Nodes[(i - 1) / 2]);
    }
    MinHeap::Node ExtractMin()
    {
        MinHeap::Node root = m_Nodes.front();
        m_Nodes.front() = m_Nodes.back();
        m_Nodes.pop_back();
        for (size_t i = 0;;) {
            size_t smallest = i;
            if (2 * i + 1 < m_Nodes.size() && m_Nodes[2 * i + 1].Value < m_Nodes[smallest].Value)
                smallest = 2 * i + 1;
            if (2 * i + 2 < m_Nodes.size() && m_Nodes[2 * i + 2].Value < m_Nodes[smallest].Value)
                smallest = 2 * i + 2;
            if (smallest == i)
                break;
            std::swap(m_Nodes[i], m_Nodes[smallest]);
            i = smallest;
        }
        return root;
    }
    bool IsEmpty() const { return m_Nodes.empty(); }

private:
    std::vector<MinHeap::Node> m_Nodes;
};

} // namespace

TEST(LandRouteSearch, HeapTakesNodesOutInTheOrderOfThePlainRules)
{
    // Few distinct values, so that ties decide most of the order.
    Kestrola::Vexo::Engine::Random random(11);
    MinHeap heap;
    SwapHeap plain;
    int32_t key = 0;
    for (int step = 0; step < 20000; ++step) {
        if (plain.IsEmpty() || random.Below(3) != 0) {
            float value = static_cast<float>(random.Below(6));
            heap.Insert(key, value);
            plain.Insert(key, value);
            ++key;
        } else {
            ASSERT_EQ(heap.ExtractMin().Key, plain.ExtractMin().Key) << "step " << step;
        }
    }
    while (!plain.IsEmpty())
        ASSERT_EQ(heap.ExtractMin().Key, plain.ExtractMin().Key);
    EXPECT_TRUE(heap.IsEmpty());
}

TEST(LandRouteSearch, RoutesFollowTheTableRules)
{
    // 1 (home) -> 2 -> 4 is 2+2; 1 -> 3 -> 4 is 1+1 but 3 is another country's home.
    // 1 -> 5 and 1 -> 6 have equal length to 7.
    RouteGraph graph({
        Land(1, {{2, 2}, {3, 1}, {5, 3}, {6, 3}}),
        Land(2, {{4, 2}}),
        Land(3, {{4, 1}}, true),
        Land(4, {}),
        Land(5, {{7, 1}}),
        Land(6, {{7, 1}}),
        Land(7, {{1, 4}}),
        Land(8, {{3, 1}, {9, 1}}, true),
        Land(9, {}),
    });
    struct Case {
        std::string what;
        int32_t from;
        int32_t to;
        Path expected;
    };
    const std::vector<Case> cases = {
        {"a route to itself is the land alone", 4, 4, std::vector<int32_t>{4}},
        {"an unknown land to itself too", 99, 99, std::vector<int32_t>{99}},
        {"a shorter way through a foreign home is ignored", 1, 4, std::vector<int32_t>{1, 2, 4}},
        {"a route may end at a foreign home", 1, 3, std::vector<int32_t>{1, 3}},
        {"equal lengths keep the first route found", 1, 7, std::vector<int32_t>{1, 5, 7}},
        {"routes are directed", 4, 2, std::nullopt},
        {"a boat at a foreign home can sail away", 8, 9, std::vector<int32_t>{8, 9}},
        {"but not through a second one", 8, 4, std::nullopt},
        {"the home itself is passed through", 7, 4, std::vector<int32_t>{7, 1, 2, 4}},
        {"an unknown end has no route", 1, 99, std::nullopt},
        {"an unknown start has no route", 99, 1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(graph.SearchPath(c.from, c.to, kHome), c.expected) << c.what;
}

TEST(LandRouteSearch, LaterEqualDistancesDoNotReplaceTheFirstParent)
{
    // 2 reaches 4 first (it is expanded first); 3 reaches it later at the same distance.
    RouteGraph graph({
        Land(1, {{2, 1}, {3, 1}}),
        Land(2, {{4, 5}}),
        Land(3, {{4, 5}}),
        Land(4, {}),
    });
    EXPECT_EQ(graph.SearchPath(1, 4, kHome), (std::vector<int32_t>{1, 2, 4}));
    // The same lands listed the other way round find the other route.
    RouteGraph swapped({
        Land(1, {{3, 1}, {2, 1}}),
        Land(2, {{4, 5}}),
        Land(3, {{4, 5}}),
        Land(4, {}),
    });
    EXPECT_EQ(swapped.SearchPath(1, 4, kHome), (std::vector<int32_t>{1, 3, 4}));
}

TEST(LandRouteSearch, BadLinesNeitherLoopNorCrash)
{
    // A negative length reads as 0; a line to a land missing from the table ends there.
    RouteGraph graph({
        Land(1, {{2, -5}, {50, 1}}),
        Land(2, {{1, -5}, {3, 1}}),
        Land(3, {}),
        Land(1, {{3, 100}}), // a repeated id keeps its first entry
    });
    EXPECT_EQ(graph.SearchPath(1, 3, kHome), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(graph.SearchPath(1, 50, kHome), (std::vector<int32_t>{1, 50}));
    EXPECT_EQ(graph.SearchPath(50, 1, kHome), std::nullopt);
    EXPECT_EQ(graph.LandCount(), 4u);
    // Searches reuse their scratch: repeated searches agree.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(graph.SearchPath(2, 3, kHome), (std::vector<int32_t>{2, 3}));
}
