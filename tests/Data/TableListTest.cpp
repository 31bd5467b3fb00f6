/*
 * Checks the memory rules of table data: an arena hands out aligned, separate room until it is
 * released, and lists may live in it. Moving a list takes its arena along, while copying puts the
 * elements on the heap, nested lists included. Copies are therefore what may be kept past Release.
 */
#include "Data/TableList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

using namespace Kestrola::Vexo;
using Data::TableAllocator;
using Data::TableArena;
using Data::TableList;

TEST(TableArenaTest, HandsOutAlignedSeparateRoomAcrossBlocksAndAgainAfterRelease)
{
    TableArena arena;
    // The second round repeats the requests after Release, to show the arena can be used again.
    // The set of addresses is new for the round, since released room may be handed out once more.
    for (int round = 0; round < 2; ++round) {
        std::set<uintptr_t> starts;
        // Small and odd sizes, then one larger than any block.
        for (size_t bytes : {size_t{1}, size_t{3}, size_t{8}, size_t{24}, size_t{40000}, size_t{100000}, size_t{9} << 20}) {
            for (size_t align : {size_t{1}, size_t{4}, size_t{8}}) {
                auto* p = static_cast<uint8_t*>(arena.Allocate(bytes, align));
                ASSERT_NE(p, nullptr);
                EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % align, 0u);
                p[0] = 1;
                p[bytes - 1] = 2; // the whole room is writable
                // insert reports false for an address already in the set, so two requests given
                // the same start fail here.
                EXPECT_TRUE(starts.insert(reinterpret_cast<uintptr_t>(p)).second);
            }
        }
        arena.Release();
    }
}

TEST(TableListTest, ListsOfAnArenaStayThereWhenMovedAndCopiesGoToTheHeap)
{
    TableArena arena;
    TableList<int32_t> made{TableAllocator<int32_t>(&arena)};
    made.assign({4, 5, 6});
    TableList<int32_t> field; // as a record's field starts
    // The field began without an arena, so the move must bring the allocator over along with the
    // elements.
    field = std::move(made);
    EXPECT_EQ(field.get_allocator().Arena(), &arena) << "the reader hands a field its arena list";

    TableList<int32_t> copied = field;
    EXPECT_EQ(copied.get_allocator().Arena(), nullptr);
    TableList<int32_t> assigned;
    assigned = field;
    EXPECT_EQ(assigned.get_allocator().Arena(), nullptr);
    // From here only the copies may be read; the elements of field lay in the arena.
    arena.Release();
    EXPECT_EQ(copied, (std::vector<int32_t>{4, 5, 6})) << "a copy outlives the arena";
    EXPECT_EQ(assigned, (std::vector<int32_t>{4, 5, 6}));
    EXPECT_NE(copied, (std::vector<int32_t>{4, 5}));
}

TEST(TableListTest, NestedListsOfACopiedRecordAreTheCopysOwn)
{
    TableArena arena;
    TableList<TableList<int32_t>> rows{TableAllocator<TableList<int32_t>>(&arena)};
    TableList<int32_t> row{TableAllocator<int32_t>(&arena)};
    row.assign({1, 2});
    rows.push_back(std::move(row));
    const TableList<TableList<int32_t>> copy = rows;
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy.get_allocator().Arena(), nullptr);
    // A copy of the outer list alone would not do: an inner list still in the arena would be lost
    // at the Release below.
    EXPECT_EQ(copy[0].get_allocator().Arena(), nullptr);
    arena.Release();
    EXPECT_EQ(copy[0], (std::vector<int32_t>{1, 2}));
}
