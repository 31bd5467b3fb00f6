/*
 * Checks the Messenger templates: adding, removing and broadcasting by event name. All signatures
 * share one table keyed by name, which is how Messenger<int> can clash with a listener added
 * through Messenger<>. The table outlives a test, so the tests use different event names. Misuse
 * is reported by exceptions, whose exact texts are compared through ThrownText.
 */
#include "Common/Messenger.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Kestrola::Vexo::Common;
using LE = MessengerInternal::ListenerException;
using BE = MessengerInternal::BroadcastException;

namespace {

// Catches only E; an exception of another type passes through and fails the test. The placeholder
// text makes a missing exception show up as a plain string mismatch.
template <typename E, typename F>
std::string ThrownText(F&& f)
{
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

// Global because First and Second are plain functions and can't capture anything. Clear it before
// a test that compares its contents.
std::vector<std::string> g_Calls;
void First() { g_Calls.push_back("first"); }
void Second() { g_Calls.push_back("second"); }

struct Listener {
    int hits = 0;
    // Adds the value rather than counting calls, so one broadcast of 3 gives 3 hits.
    void OnValue(int v) { hits += v; }
};

} // namespace

TEST(Messenger, SignatureMismatchesThrowWithTheirTexts)
{
    // The first listener fixes the event's signature, here one without arguments; the calls with
    // int below must all be refused.
    Messenger<>::AddListener("T_SIG", &First);
    EXPECT_EQ(ThrownText<LE>([] { Messenger<int>::AddListener("T_SIG", [](int) {}); }),
              "Attempting to add listener with inconsistent signature for event type T_SIG. Current listeners have "
              "type Callback and listener being added has type Callback<int>");
    // DONT_REQUIRE_LISTENER excuses a missing listener, but not a listener of another signature.
    EXPECT_EQ(ThrownText<BE>([] { Messenger<int>::Broadcast("T_SIG", 1, MessengerMode::DONT_REQUIRE_LISTENER); }),
              "Broadcasting message T_SIG but listeners have a different signature than the broadcaster.");
    EXPECT_EQ(ThrownText<LE>([] { Messenger<int>::RemoveListener("T_SIG", [](int) {}); }),
              "Attempting to remove listener with inconsistent signature for event type T_SIG. Current listeners have "
              "type Callback and listener being removed has type Callback<int>");
    Messenger<>::RemoveListener("T_SIG", &First);
}

TEST(Messenger, MissingListenersAndUnknownEvents)
{
    EXPECT_EQ(ThrownText<BE>([] { Messenger<>::Broadcast("T_NOBODY"); }),
              "Broadcasting message T_NOBODY but no listener found.");
    EXPECT_NO_THROW(Messenger<>::Broadcast("T_NOBODY", MessengerMode::DONT_REQUIRE_LISTENER));
    EXPECT_EQ(ThrownText<LE>([] { Messenger<>::RemoveListener("T_NEVER", &First); }),
              "Attempting to remove listener for type T_NEVER but Messenger doesn't know about this event type.");

    // Removing the last listener removes the name: a default broadcast throws again.
    Messenger<>::AddListener("T_LAST", &First);
    Messenger<>::RemoveListener("T_LAST", &First);
    EXPECT_FALSE(MessengerInternal::eventTable().contains("T_LAST"));
    EXPECT_THROW(Messenger<>::Broadcast("T_LAST"), BE);
}

TEST(Messenger, ListenersRunInOrderAndAreRemovedByIdentity)
{
    g_Calls.clear();
    Messenger<>::AddListener("T_ORDER", &First);
    Messenger<>::AddListener("T_ORDER", &Second);
    Messenger<>::Broadcast("T_ORDER");
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"first", "second"}));

    Messenger<>::RemoveListener("T_ORDER", &First);
    g_Calls.clear();
    Messenger<>::Broadcast("T_ORDER");
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"second"}));
    Messenger<>::RemoveListener("T_ORDER", &Second);

    // A member function is removable by binding the same object and method again.
    Listener a, b;
    Messenger<int>::AddListener("T_MEMBER", Callback<int>::Bind(&a, &Listener::OnValue));
    Messenger<int>::AddListener("T_MEMBER", Callback<int>::Bind(&b, &Listener::OnValue));
    // Both listeners use the same method, so removal has to compare the object too. If it compared
    // the method alone, the wrong one could go.
    Messenger<int>::RemoveListener("T_MEMBER", Callback<int>::Bind(&a, &Listener::OnValue));
    Messenger<int>::Broadcast("T_MEMBER", 3);
    EXPECT_EQ(a.hits, 0);
    EXPECT_EQ(b.hits, 3);
    Messenger<int>::RemoveListener("T_MEMBER", Callback<int>::Bind(&b, &Listener::OnValue));

    // A lambda is removable through a copy of its callback, or by its token.
    int n = 0;
    Callback<int> lambda = [&n](int v) { n += v; };
    int token = 0;
    Messenger<int>::AddListener("T_LAMBDA", lambda);
    Messenger<int>::AddListener("T_LAMBDA", Callback<int>::WithToken(&token, [&n](int v) { n += 10 * v; }));
    // The copy shares its identity with the registered callback. Only the token listener is left,
    // so broadcasting 1 gives 10, not 11.
    Messenger<int>::RemoveListener("T_LAMBDA", lambda);
    Messenger<int>::Broadcast("T_LAMBDA", 1);
    EXPECT_EQ(n, 10);
    // The body of this lambda differs from the registered one; the address of token alone decides
    // the match.
    Messenger<int>::RemoveListener("T_LAMBDA", Callback<int>::WithToken(&token, [](int) {}));
    EXPECT_FALSE(MessengerInternal::eventTable().contains("T_LAMBDA"));
}

TEST(Messenger, ChangesDuringABroadcastTakeEffectFromTheNextOne)
{
    std::vector<std::string> calls;
    Callback<std::string> late = [&calls](std::string s) { calls.push_back("late:" + s); };
    Callback<std::string> self;
    // The lambda refers to self by reference in order to remove itself, so self must be declared
    // first and assigned afterwards.
    self = [&](std::string s) {
        calls.push_back("self:" + s);
        Messenger<std::string>::AddListener("T_CHANGE", late);
        Messenger<std::string>::RemoveListener("T_CHANGE", self);
    };
    Messenger<std::string>::AddListener("T_CHANGE", self);
    Messenger<std::string>::Broadcast("T_CHANGE", "1");
    Messenger<std::string>::Broadcast("T_CHANGE", "2");
    // Round one adds late and removes self, yet only self runs in it. An immediate effect would
    // show up as "late:1". Since self ran once, late was added once and a single removal is
    // enough.
    EXPECT_EQ(calls, (std::vector<std::string>{"self:1", "late:2"}));
    Messenger<std::string>::RemoveListener("T_CHANGE", late);
}

TEST(Messenger, FourArgumentsArriveInOrder)
{
    std::string got;
    Messenger<int, std::string, bool, double>::AddListener(
        "T_FOUR", [&got](int a, std::string b, bool c, double d) { got = std::to_string(a) + b + (c ? "T" : "F") + std::to_string(d); });
    Messenger<int, std::string, bool, double>::Broadcast("T_FOUR", 1, "x", true, 0.5);
    EXPECT_EQ(got, "1xT0.500000");
}

TEST(Messenger, ABroadcastFindsItsEventByTheNameWhereverTheNameLies)
{
    int a = 0, b = 0;
    const Callback<> onA = [&a] { ++a; };
    const Callback<> onB = [&b] { ++b; };
    Messenger<>::AddListener("T_WHERE_B", onB);
    // One buffer names both events in turn, as a reused string would.
    char name[] = "T_WHERE_A";
    // Captures the buffer by reference, so each call sends the text it holds at that moment from
    // an unchanged address. A lookup remembered by address alone would fail the checks below.
    const auto broadcast = [&name] { Messenger<>::Broadcast(name, MessengerMode::DONT_REQUIRE_LISTENER); };
    // Finds no listener. That miss must not be remembered, or the listener added next would not be
    // found.
    broadcast();
    Messenger<>::AddListener("T_WHERE_A", onA);
    broadcast();
    EXPECT_EQ(a, 1) << "the event's first listener is found";
    // Index 8 is the last letter, which turns T_WHERE_A into T_WHERE_B.
    name[8] = 'B';
    broadcast();
    EXPECT_EQ(std::pair(a, b), std::pair(1, 1)) << "the other name at the same place";
    name[8] = 'A';
    broadcast();
    EXPECT_EQ(a, 2);
    Messenger<>::RemoveListener("T_WHERE_A", onA);
    broadcast();
    EXPECT_EQ(a, 2) << "the last listener gone";
    EXPECT_EQ(ThrownText<BE>([&name] { Messenger<>::Broadcast(name); }),
              "Broadcasting message T_WHERE_A but no listener found.");
    Messenger<>::RemoveListener("T_WHERE_B", onB);
}
