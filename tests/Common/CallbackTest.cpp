#include "Common/Callback.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>

using namespace Kestrola::Vexo::Common;

namespace {

// A target of the given size that counts its live copies and what it was called with.
template <size_t Bytes>
struct Counted {
    std::shared_ptr<int> live; // use_count - 1 = live copies held by callbacks
    std::shared_ptr<std::string> seen;
    std::array<char, Bytes> pad{};
    void operator()(const std::string& text, int n) const { *seen += text + std::to_string(n); }
};

template <typename Target>
class CallbackTarget : public ::testing::Test {};

// Small targets live inside the callback, large ones on the heap: both must behave alike.
using Targets = ::testing::Types<Counted<1>, Counted<256>>;
TYPED_TEST_SUITE(CallbackTarget, Targets);

TYPED_TEST(CallbackTarget, CopiesMovesAndDestructionKeepExactlyTheLiveTargets)
{
    auto live = std::make_shared<int>();
    auto seen = std::make_shared<std::string>();
    {
        Callback<const std::string&, int> a = TypeParam{live, seen};
        EXPECT_EQ(live.use_count(), 2);
        Callback<const std::string&, int> b = a;
        EXPECT_EQ(live.use_count(), 3);
        EXPECT_TRUE(b == a);

        Callback<const std::string&, int> c = std::move(a);
        EXPECT_FALSE(static_cast<bool>(a));
        EXPECT_EQ(live.use_count(), 3);
        a("lost", 0); // empty: does nothing

        b = c; // the old target of b goes, a copy of c's comes
        EXPECT_EQ(live.use_count(), 3);
        // Assigning a callback to itself keeps its target.
        auto& sameB = b;
        b = sameB;
        auto& sameC = c;
        c = std::move(sameC);
        EXPECT_EQ(live.use_count(), 3);

        b("x", 1);
        c("y", 2);
        EXPECT_EQ(*seen, "x1y2");

        c = {};
        EXPECT_EQ(live.use_count(), 2);
    }
    EXPECT_EQ(live.use_count(), 1);
}

void Free(int) {}

TEST(Callback, EmptyAndIdentity)
{
    void (*none)(int) = nullptr;
    EXPECT_FALSE(static_cast<bool>(Callback<int>(none)));
    EXPECT_TRUE(Callback<int>(none) == Callback<int>());
    EXPECT_TRUE(Callback<int>(&Free) == Callback<int>(&Free));

    // Two lambdas with captures are two listeners, even when their code is the same.
    int hits = 0;
    auto add = [&hits](int n) { hits += n; };
    Callback<int> first = add;
    Callback<int> second = add;
    EXPECT_FALSE(first == second);
    EXPECT_TRUE(Callback<int>(first) == first);

    struct Object {
        int sum = 0;
        void Add(int n) { sum += n; }
    } object;
    auto bound = Callback<int>::Bind(&object, &Object::Add);
    EXPECT_TRUE(bound == Callback<int>::Bind(&object, &Object::Add));
    bound(3);
    Callback<int> moved = std::move(bound);
    moved(4);
    EXPECT_EQ(object.sum, 7);
}

} // namespace
