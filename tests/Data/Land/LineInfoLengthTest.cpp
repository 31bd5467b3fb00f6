#include "Data/Land/LineInfo.h"
#include "Support/TableFixture.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;

// A negative route length read from a table reads as 0 wherever a length is used (the
// route search, a voyage's length, the land detail), and is kept as written for the check.
TEST(LineInfoLengthTest, ANegativeLengthReadsAsZero)
{
    for (auto [written, read] : {std::pair{-40, 0}, std::pair{-2147483647 - 1, 0}, std::pair{0, 0}, std::pair{35, 35}}) {
        auto line = Testing::RecordFromJson<Data::Land::LineInfo>(
            {{"LineId", 1}, {"StartId", 1}, {"EndId", 2}, {"Dictance", written}, {"MarkId", 0}, {"PathList", Testing::Json::array()}});
        EXPECT_EQ(line.Dictance(), read) << written;
        EXPECT_EQ(line.WrittenDictance(), written);
    }
}
