/*
 * Checks a text type whose bytes may lie in a table arena: it reads like a string, its copies do
 * not depend on the arena, and it can stand where a std::string is expected.
 */
#include "Data/TableText.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>

using namespace Kestrola::Vexo;
using Data::TableArena;
using Data::TableText;

TEST(TableTextTest, AnArenaTextReadsAsItsBytesAndACopyOutlivesTheArena)
{
    // Held by pointer so that the arena can be destroyed in mid-test, while the copies are still
    // in use.
    auto arena = std::make_unique<TableArena>();
    const std::string longText = "本地物产产量+25%，本地珠宝价格+30%";
    TableText loaded(longText, arena.get());
    EXPECT_EQ(loaded, longText);
    EXPECT_EQ(std::string(loaded.c_str()), longText) << "ends in a NUL";
    TableText copied = loaded;
    TableText assigned;
    assigned = loaded;
    arena.reset();
    EXPECT_EQ(copied, longText);
    EXPECT_EQ(assigned, longText);
    EXPECT_EQ(copied.size(), longText.size());
}

TEST(TableTextTest, MovesEmptiesAndSelfAssignment)
{
    TableText a("west");
    TableText b = std::move(a);
    EXPECT_EQ(b, "west");
    EXPECT_TRUE(a.empty()) << "a moved-from text is empty";
    EXPECT_STREQ(a.c_str(), "");
    const TableText& same = b;
    // Assigning a text to itself must keep its bytes; dropping the old ones before copying would
    // lose them.
    b = same;
    EXPECT_EQ(b, "west");
    // With neither bytes nor arena, c_str must still give an empty string, not null.
    TableText empty({}, nullptr);
    EXPECT_TRUE(empty.empty());
    EXPECT_STREQ(empty.c_str(), "");
}

TEST(TableTextTest, WorksWhereAStringIsAsked)
{
    const TableText name("港口");
    const std::string asString = name;
    EXPECT_EQ(asString, "港口");
    EXPECT_EQ(name + "1", "港口1");
    EXPECT_EQ("to " + name, "to 港口");
    EXPECT_EQ(std::string("a") + name, "a港口");
    EXPECT_TRUE(std::string("港口") == name);
    // The left text is a prefix of the right one, so it sorts first.
    EXPECT_TRUE(name < TableText("港口z"));
    EXPECT_EQ(fmt::format("[{}]", name), "[港口]");
    std::ostringstream out;
    out << name;
    EXPECT_EQ(out.str(), "港口");
    std::map<std::string, int> byName;
    // The map's key is a std::string, so this needs the implicit conversion.
    byName[name] = 3;
    EXPECT_EQ(byName.at("港口"), 3);
}
