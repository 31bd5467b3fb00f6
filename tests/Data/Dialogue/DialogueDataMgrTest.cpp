/*
 * Checks how a dialogue is chosen by type and parameters, how a record is read from bytes, and how
 * placeholders in its text are filled. The number of parameters in a row decides which lookup can
 * match it: the one-parameter lookup uses rows with none, one or two, the two-parameter lookup
 * those with three. Both give null when nothing fits.
 */
#include "Data/Dialogue/DialogueDataMgr.h"
#include "Support/TableFixture.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Common::DialogueType;
using Data::Dialogue::DialogueDataMgr;
using Data::Dialogue::DialogueInfo;
using Testing::Json;

namespace {

Json Dialogue(int id, Json params, const std::string& type)
{
    return {{"DialogueId", id}, {"Param", params}, {"Type", type}, {"Dialogue", "d" + std::to_string(id)}};
}

// Turns a null result into -1, so that a missed lookup shows up as a failed comparison and not as
// a crash.
int IdOf(const DialogueInfo* info) { return info ? info->DialogueId() : -1; }

} // namespace

TEST(DialogueDataMgrTest, ChoiceByOneParameter)
{
    DialogueDataMgr mgr;
    // Two parameters are an inclusive range, so End with 2, 3 or 5 gives row 1. One parameter must
    // be equal. A row with none is the fallback for its type: End with 6 gives row 4, and so does
    // 8, because row 3 has three parameters. Win has no such row, so 4 finds nothing.
    mgr.LoadBytes(Testing::TableBytes<DialogueInfo>(Json::array({
        Dialogue(1, {2, 5}, "End"),
        Dialogue(2, {3}, "Win"),
        Dialogue(3, {7, 8, 9}, "End"),
        Dialogue(4, Json::array(), "End"),
        Dialogue(5, {1}, "Start"),
    })));
    struct Case {
        DialogueType type;
        int param;
        int id;
    };
    for (const Case& c : {Case{DialogueType::End, 2, 1}, Case{DialogueType::End, 3, 1}, Case{DialogueType::End, 5, 1},
                          Case{DialogueType::End, 6, 4}, Case{DialogueType::End, 8, 4}, Case{DialogueType::Win, 3, 2},
                          Case{DialogueType::Win, 4, -1}, Case{DialogueType::Start, 0, -1}, Case{DialogueType::Tips, 0, -1}})
        EXPECT_EQ(IdOf(mgr.GetDialogueInfo(c.type, c.param)), c.id) << static_cast<int>(c.type) << " " << c.param;
}

TEST(DialogueDataMgrTest, ChoiceByYearNeedsExactlyThreeParameters)
{
    DialogueDataMgr mgr;
    // The first parameter must equal the year, and the other two bound the second argument: (1, 0)
    // falls in 0 to 2 and gives row 2, (1, 3) gives row 3. 11 lies outside both, and the empty row
    // 1 is no fallback here. Year 2 exists only under End.
    mgr.LoadBytes(Testing::TableBytes<DialogueInfo>(Json::array({
        Dialogue(1, Json::array(), "Tips"),
        Dialogue(2, {1, 0, 2}, "Tips"),
        Dialogue(3, {1, 3, 10}, "Tips"),
        Dialogue(4, {2, 0, 10}, "End"),
    })));
    EXPECT_EQ(IdOf(mgr.GetDialogueInfo(DialogueType::Tips, 1, 0)), 2);
    EXPECT_EQ(IdOf(mgr.GetDialogueInfo(DialogueType::Tips, 1, 3)), 3);
    EXPECT_EQ(IdOf(mgr.GetDialogueInfo(DialogueType::Tips, 1, 11)), -1);
    EXPECT_EQ(IdOf(mgr.GetDialogueInfo(DialogueType::Tips, 2, 1)), -1);
}

TEST(DialogueDataMgrTest, TypeIsAnIntHeldInOneByte)
{
    auto bytes = Testing::WrittenBytes([](Common::FileStreamEx& fs) {
        // Written by hand because the JSON helper can't produce a negative count. The first int is
        // the number of records, then come the id 9, the parameter count, the type and the text.
        fs.WriteInt(1);
        fs.WriteInt(9);
        fs.WriteInt(-3); // a negative count: no parameters follow
        // The extra 0x100 lies above the low byte, so keeping one byte leaves just Tips. All four
        // bytes must still be read, or the text after them would be misread.
        fs.WriteInt(0x100 + static_cast<int>(DialogueType::Tips));
        fs.WriteString("t");
    });
    DialogueDataMgr mgr;
    mgr.LoadBytes(bytes);
    auto all = mgr.AllDialogueList();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(all[0]->Param().empty());
    EXPECT_EQ(all[0]->CurType(), DialogueType::Tips);
    EXPECT_EQ(all[0]->Dialogue(), "t");
}

TEST(DialogueDataMgrTest, FilterFillsPresentParametersOnly)
{
    std::vector<std::optional<std::string>> params = {"1520", std::nullopt};
    EXPECT_EQ(DialogueDataMgr::FilterDialogueContent(params, "{#0}-{#1}-{#0}"), "1520-{#1}-1520");
    // Placeholders are filled one after the other in the growing result: {#0} becomes {#1}, giving
    // "{#1}{#1}", and the next step turns both into x. A single pass over the text would give
    // "{#1}x".
    std::vector<std::optional<std::string>> marker = {"{#1}", "x"};
    EXPECT_EQ(DialogueDataMgr::FilterDialogueContent(marker, "{#0}{#1}"), "xx");
}
