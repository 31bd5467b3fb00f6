/*
 * Exercises the two containers that hold table records: one finds records by key, the other only
 * lists them. A record is first appended, then filled, and after that kept, swapped in or dropped,
 * so the steps must follow that order. Both must keep a record at the same address while more are
 * added, because callers hold plain pointers to them.
 */
#include "Data/KeyedTable.h"
#include "Data/RecordList.h"

#include <gtest/gtest.h>

#include <string>

using Kestrola::Vexo::Data::KeyedTable;
using Kestrola::Vexo::Data::RecordList;

namespace {

// The key is repeated inside the record so that a lookup or a walk can be checked against the
// record it returns.
struct Row {
    int32_t key = 0;
    std::string text;
};

// Appends a row and keeps it under its key, as a table's reader does.
bool Keep(KeyedTable<int32_t, Row>& table, int32_t key, std::string text)
{
    Row& row = table.Append();
    row = {key, std::move(text)};
    // False means the key was already taken and the earlier record stays.
    return table.KeepLast(key);
}

} // namespace

// Keys of every shape (a common stride, negatives, zero, a run), past the room reserved:
// each finds its record, the first of a key stays, and the order is that of first arrival.
TEST(KeyedTableTest, FirstRecordOfAKeyStaysInArrivalOrderAtAFixedAddress)
{
    KeyedTable<int32_t, Row> table;
    table.Reserve(4);
    std::vector<int32_t> keys;
    // Gives 0, -1, 9, 300000, -4, 12 and so on: 300 distinct keys, since the three shapes never
    // overlap.
    for (int32_t k = 0; k < 300; ++k)
        keys.push_back(k % 3 == 0 ? k * 100000 : k % 3 == 1 ? -k : 7 + k);
    ASSERT_TRUE(Keep(table, keys[0], "first"));
    // Taken while the table holds one record; 299 more follow, far past the 4 reserved, and the
    // pointer must still hold.
    const Row* early = table.Find(keys[0]);
    for (size_t i = 1; i < keys.size(); ++i)
        ASSERT_TRUE(Keep(table, keys[i], std::to_string(keys[i]))) << keys[i];
    EXPECT_FALSE(Keep(table, keys[0], "again"));
    EXPECT_FALSE(Keep(table, keys[150], "again"));

    EXPECT_EQ(table.Find(keys[0]), early);
    EXPECT_EQ(early->text, "first");
    EXPECT_EQ(table.Size(), keys.size());
    size_t i = 0;
    for (const auto& [key, row] : table) {
        ASSERT_LT(i, keys.size());
        EXPECT_EQ(key, keys[i]);
        EXPECT_EQ(row, table.Find(key));
        EXPECT_EQ(row->key, key);
        ++i;
    }
    // Neither key was made: the small positive ones start at 9 and the lowest negative is -298.
    EXPECT_EQ(table.Find(1), nullptr);
    EXPECT_EQ(table.Find(-1000), nullptr);
}

TEST(KeyedTableTest, ReplacedRecordTakesTheKeysFirstPlace)
{
    KeyedTable<int32_t, Row> table;
    Keep(table, 2, "old");
    Keep(table, 1, "one");
    Row& row = table.Append();
    row = {2, "new"};
    table.ReplaceLast(2);
    ASSERT_EQ(table.Size(), 2u);
    // Key 2 arrived first, so its new record is listed before key 1 although it was appended last.
    EXPECT_EQ(table.begin()->first, 2);
    EXPECT_EQ(table.begin()->second->text, "new");
    EXPECT_EQ(table.Find(2)->text, "new");
}

TEST(KeyedTableTest, DroppedAndClearedRecordsAreGone)
{
    KeyedTable<int32_t, Row> table;
    Keep(table, 1, "one");
    // Appended but never kept under a key, like a record whose bytes ran out; DropLast has to take
    // it away again.
    table.Append() = {2, "cut short"};
    table.DropLast();
    EXPECT_EQ(table.Size(), 1u);
    EXPECT_EQ(table.Find(2), nullptr);

    table.Clear();
    EXPECT_TRUE(table.Empty());
    EXPECT_EQ(table.Find(1), nullptr);
    // The key counts as new after Clear, so no trace of the old entry may remain.
    EXPECT_TRUE(Keep(table, 1, "again"));
    EXPECT_EQ(table.Find(1)->text, "again");
}

TEST(RecordListTest, KeepsFileOrderAndAddressesPastItsFirstChunk)
{
    RecordList<Row> list;
    list.Append() = {0, "first"};
    const Row* first = list.Values()[0];
    for (int32_t i = 1; i < 100; ++i)
        list.Append() = {i, ""};
    list.Append() = {100, "cut short"};
    list.DropLast();
    // 101 records were appended and the last one dropped, which leaves keys 0 to 99.
    ASSERT_EQ(list.Size(), 100u);
    EXPECT_EQ(list.Values()[0], first);
    EXPECT_EQ(first->text, "first");
    int32_t expected = 0;
    for (const Row* row : list)
        EXPECT_EQ(row->key, expected++);
}
