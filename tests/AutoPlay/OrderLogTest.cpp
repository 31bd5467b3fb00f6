/*
 * Checks the text form of the order log in both directions. One test builds a log in memory,
 * writes it out and parses it again; the other feeds the parser broken texts and looks for the
 * reason it gives. Frames may repeat from one entry to the next but may not go back, and asks are
 * numbered from 1 in the order they were added.
 */
#include "AutoPlay/OrderLog.h"

#include <gtest/gtest.h>

#include <string>

using namespace Kestrola::Vexo::AutoPlay;

namespace {

const std::string kHead = "# vexo order log 1\nfps 60\n";

} // namespace

// Every verb's line reads back as the entry it was written from, the asks numbered alike.
TEST(OrderLogTest, TheTextReadsBackAsTheSameLog)
{
    OrderLog log(30);
    log.Add({16, Anchor::Input, 0, OrderVerb::Choose, {3, 2, 77}});
    // The number returned ties later entries to this ask: the pause is anchored to it, and the
    // closing of the tips carries it as its first value.
    const int64_t ask = log.AddAsk(18, AskKind::FightTips);
    log.Add({18, Anchor::Ask, ask, OrderVerb::Pause, {1, 0, 0}});
    log.Add({19, Anchor::Input, 0, OrderVerb::TipsClosed, {static_cast<uint64_t>(ask), 0, 0}});
    log.Add({19, Anchor::AfterLogic, 0, OrderVerb::ViewReady, {1, 0, 0}});
    log.Add({40, Anchor::Input, 0, OrderVerb::SendBoat, {2, 3, 21}});
    log.Add({41, Anchor::Input, 0, OrderVerb::Advert, {3, 21, 0}});
    log.Add({42, Anchor::Input, 0, OrderVerb::Cannons, {0, 2, 6}});
    std::string error;
    const auto read = OrderLog::Parse(log.ToText(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->Fps(), 30);
    EXPECT_EQ(read->Asks(), 1);
    EXPECT_EQ(read->Entries(), log.Entries());
    // Arguments are written as names, not raw numbers: the 1 given to ViewReady comes out as
    // view=gaming.
    EXPECT_NE(log.ToText().find("\n19 logic view-ready view=gaming\n"), std::string::npos) << log.ToText();
    EXPECT_NE(log.ToText().find("\n18 ask:1 ask kind=battle-tips\n"), std::string::npos) << log.ToText();
}

// A log that cannot be read whole is refused whole, naming the line and why.
TEST(OrderLogTest, ALineThatCannotBeReadRefusesTheLog)
{
    struct Case {
        std::string text;
        std::string why;
    };
    const Case cases[] = {
        {"10 input pause times=1\n", "line 1: the log begins with \"fps N\""},
        {"fps 0\n", "line 1: the log begins with \"fps N\""},
        {kHead + "10 input pause\n", "line 3: pause takes 1 values"},
        {kHead + "10 input pause count=1\n", "line 3: pause wants times="},
        {kHead + "10 input fly land=3\n", "line 3: unknown verb: fly"},
        {kHead + "10 later pause times=1\n", "line 3: unknown anchor: later"},
        {kHead + "x input pause times=1\n", "line 3: no frame number: x"},
        {kHead + "10 ask:1 pause times=1\n", "line 3: no such ask: ask:1"},
        {kHead + "10 ask:2 ask kind=login\n", "line 3: no such ask: ask:2"},
        {kHead + "10 input send boat=0 state=Flying land=3\n", "line 3: not a value of state: state=Flying"},
        {kHead + "10 input pause times=1\n9 input resume times=1\n", "line 4: frames go back"},
        {"", "order log: no \"fps N\" line"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(OrderLog::Parse(c.text, error)) << c.text;
        // Only a part of the message has to match, so a case pins the line and the reason but not
        // the full wording.
        EXPECT_NE(error.find(c.why), std::string::npos) << c.text << "\n" << error;
    }
}
