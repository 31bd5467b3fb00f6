/*
 * Loads a table of modes and checks that it stays a plain list in file order. Unlike the keyed
 * tables, it accepts a repeated id.
 */
#include "Data/Mode/ModeDataMgr.h"
#include "Support/TableFixture.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Data::Mode::ModeDataMgr;
using Data::Mode::ModeInfo;
using Testing::Json;

namespace {

Json Mode(int id, Json lines)
{
    return {{"ModeId", id}, {"StrName", "m"}, {"AboriginalFunds", 10}, {"RegimeFunds", 20},
            {"RegimeEnemyValue", 30}, {"strArrDestribe", lines}};
}

} // namespace

TEST(ModeDataMgrTest, ModesAreAPlainListInFileOrder)
{
    ModeDataMgr mgr;
    // Mode 2 appears twice with different lines; both stay, so an id alone does not pick out one
    // record.
    mgr.LoadBytes(Testing::TableBytes<ModeInfo>(Json::array({Mode(2, Json::array()), Mode(1, {"a", "b"}), Mode(2, {"c"})})));
    auto modes = mgr.AllModeList();
    ASSERT_EQ(modes.size(), 3u);
    EXPECT_EQ(modes[0]->ModeId(), 2);
    // An empty text list between filled records must not shift the next one.
    EXPECT_TRUE(modes[0]->StrArrDestribe().empty());
    EXPECT_EQ(modes[1]->StrArrDestribe(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(modes[1]->RegimeEnemyValue(), 30);
    EXPECT_EQ(modes[2]->StrArrDestribe(), (std::vector<std::string>{"c"}));
}
