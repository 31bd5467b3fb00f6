#pragma once
#include "Common/FileStreamEx.h"
#include "Data/TableList.h"
#include "Data/TableText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Kestrola::Vexo::Data {

// A position on the land map: x then y.
struct MapPoint {
    float x = 0;
    float y = 0;
    friend bool operator==(const MapPoint&, const MapPoint&) = default;
};

// A growth range: minimum and maximum, both inclusive. Always two slots, whatever the file
// says, so consumers can read both.
using Range = std::array<int32_t, 2>;

// The values of a list as they lie in a file: little-endian, packed, at any alignment. A
// list is made from a run of them in one pass (no zero-filling first, no second copy).
template <typename T>
class PackedIterator {
public:
    static constexpr size_t kSize = sizeof(T);
    static_assert(std::is_same_v<T, int32_t> || (std::is_same_v<T, MapPoint> && kSize == 8));

    using iterator_category = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = T;

    PackedIterator() = default;
    explicit PackedIterator(const uint8_t* at) : m_At(at) {}

    T operator*() const
    {
        if constexpr (std::is_same_v<T, int32_t>)
            return static_cast<int32_t>(Vexo::Common::LittleEndian<4>(m_At));
        else
            return {std::bit_cast<float>(static_cast<uint32_t>(Vexo::Common::LittleEndian<4>(m_At))),
                    std::bit_cast<float>(static_cast<uint32_t>(Vexo::Common::LittleEndian<4>(m_At + 4)))};
    }
    T operator[](difference_type n) const { return *(*this + n); }
    PackedIterator& operator++() { return *this += 1; }
    PackedIterator operator++(int) { return std::exchange(*this, *this + 1); }
    PackedIterator& operator--() { return *this -= 1; }
    PackedIterator operator--(int) { return std::exchange(*this, *this - 1); }
    PackedIterator& operator+=(difference_type n)
    {
        m_At += n * static_cast<difference_type>(kSize);
        return *this;
    }
    PackedIterator& operator-=(difference_type n) { return *this += -n; }
    friend PackedIterator operator+(PackedIterator it, difference_type n) { return it += n; }
    friend PackedIterator operator+(difference_type n, PackedIterator it) { return it += n; }
    friend PackedIterator operator-(PackedIterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(PackedIterator a, PackedIterator b)
    {
        return (a.m_At - b.m_At) / static_cast<difference_type>(kSize);
    }
    friend bool operator==(PackedIterator a, PackedIterator b) { return a.m_At == b.m_At; }
    friend auto operator<=>(PackedIterator a, PackedIterator b) { return a.m_At <=> b.m_At; }

private:
    const uint8_t* m_At = nullptr;
};

// How a field appears in the authoring form; the binary form ignores it.
enum class Form {
    Required,
    Optional, // may be left out when empty
    Derived,  // built from other data, never authored
};

// Names for an int field whose meaning depends on another field (a buff's first parameter):
// name gives the empty text for a number without one.
struct IntNames {
    std::string (*name)(int32_t) = nullptr;
    bool (*parse)(std::string_view, int32_t&) = nullptr;
};

template <typename E>
concept ByteEnum = std::is_enum_v<E> && sizeof(E) == 1;
template <typename E>
concept IntEnum = std::is_enum_v<E> && sizeof(E) == 4;

// Every record describes its fields once, in file order, in a static Layout(self, io)
// template; the reader, the writer and the data tool's JSON forms all walk that one list.
//
// The reader stops at the first fault: the bytes end inside a value, or a list count that
// the bytes left cannot hold. After a fault nothing more is read (every value reads as
// zero), so no file can make a reader allocate or loop past its end. The fault is logged
// once, named after the table being read.
//
// The reader keeps its own place in the stream's bytes, so a value costs a bounds check and
// a copy; the stream is moved on to that place when the reader is done. Given an arena, it
// makes every list and text of the records it reads there (the table's memory), else on
// the heap.
class RecordReader {
public:
    RecordReader(Vexo::Common::FileStreamEx& fs, std::string_view context, TableArena* arena = nullptr);
    ~RecordReader();
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    // The values of every record: inline, as a table is read value by value.
    void Int(std::string_view, int32_t& v, IntNames = {}) { v = static_cast<int32_t>(Value<4>()); }
    void Byte(std::string_view, uint8_t& v) { v = static_cast<uint8_t>(Value<1>()); }
    void Bool(std::string_view, bool& v) { v = Value<1>() != 0; }
    void Float(std::string_view, float& v) { v = std::bit_cast<float>(static_cast<uint32_t>(Value<4>())); }
    void Text(std::string_view, TableText& v);
    void Point(std::string_view name, MapPoint& p)
    {
        Float(name, p.x);
        Float(name, p.y);
    }
    void Ints(std::string_view, TableList<int32_t>& v, Form = Form::Required) { v = PackedList<int32_t>(Count(4)); }
    void Texts(std::string_view, std::vector<std::string>& v);
    void Points(std::string_view, TableList<MapPoint>& v) { v = PackedList<MapPoint>(Count(8)); }
    // A count and that many ints; the first two are kept, the rest read and skipped so the
    // stream stays in step.
    void Range(std::string_view, Data::Range& r);
    // An int in the file, held sign-extended in 64 bits.
    void WideInt(std::string_view, uint64_t& v) { v = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(Value<4>()))); }

    template <ByteEnum E>
    void Enum(std::string_view name, E& v)
    {
        uint8_t b = 0;
        Byte(name, b);
        v = static_cast<E>(b);
    }
    template <IntEnum E>
    void Enum(std::string_view name, E& v)
    {
        int32_t i = 0;
        Int(name, i);
        v = static_cast<E>(i);
    }
    // An int column that holds a byte enumeration's number.
    template <ByteEnum E>
    void IntColumn(std::string_view name, int32_t& v) { Int(name, v); }
    // An int in the file held in one byte (its low byte).
    template <ByteEnum E>
    void IntAsByte(std::string_view name, E& v)
    {
        int32_t i = 0;
        Int(name, i);
        v = static_cast<E>(static_cast<uint8_t>(i));
    }

    template <typename T>
    void Record(std::string_view, T& r) { T::Layout(r, *this); }
    template <typename T>
    void Records(std::string_view, TableList<T>& list, Form = Form::Required)
    {
        int32_t count = Count(T::kMinBytes);
        list = NewList<T>(count);
        for (int32_t i = 0; i < count && !m_Failed; ++i)
            T::Layout(list.emplace_back(), *this);
    }

    // Rows of records: a row count, then per row a count and its records.
    template <typename T>
    void Grid(std::string_view name, TableList<TableList<T>>& rows)
    {
        int32_t count = Count(4);
        rows = NewList<TableList<T>>(count);
        for (int32_t i = 0; i < count && !m_Failed; ++i)
            Records(name, rows.emplace_back());
    }

    // A list count; a negative one is an empty list (as a counted loop reads it). A count
    // the bytes left cannot hold is a fault and reads as 0.
    int32_t Count(size_t minBytesEach)
    {
        int32_t count = 0;
        Int("count", count);
        if (count <= 0)
            return 0;
        // Divided rather than multiplied, so no count overflows; the sizes are constants.
        if (static_cast<size_t>(count) > Remaining() / std::max<size_t>(minBytesEach, 1)) [[unlikely]] {
            CountTooLarge(count);
            return 0;
        }
        return count;
    }
    // A table's record count. One its bytes cannot hold is logged and the records that are
    // there are still read: the caller stops when the bytes end.
    int32_t TableCount(size_t minBytesEach);
    // True while a next table record can be read.
    bool More() const { return Remaining() > 0; }

    bool Failed() const { return m_Failed; }
    // The bytes left to read; none after a fault.
    size_t Remaining() const { return static_cast<size_t>(m_End - m_At); }
    // Called when the table is read: bytes left over mean the file is not this table.
    void End();

private:
    // An empty list in the reader's memory with room for n.
    template <typename T>
    TableList<T> NewList(int32_t n) const
    {
        TableList<T> list{TableAllocator<T>(m_Arena)};
        list.reserve(static_cast<size_t>(n));
        return list;
    }
    // The next N-byte value; 0 (nothing consumed) once the bytes end inside one.
    template <size_t N>
    uint64_t Value()
    {
        if (!Has(N)) [[unlikely]]
            return 0;
        uint64_t v = Vexo::Common::LittleEndian<N>(m_At);
        m_At += N;
        return v;
    }
    bool Has(size_t n)
    {
        if (Remaining() >= n) [[likely]]
            return true;
        if (!m_Failed)
            Fail("the file ends inside a value");
        return false;
    }
    // Logs the fault and ends the bytes where the reader stands.
    void Fail(std::string_view what);
    void CountTooLarge(int32_t count);
    // The next count packed values as a list in the reader's memory (Count has bounded count
    // by the bytes left).
    template <typename T>
    TableList<T> PackedList(int32_t count)
    {
        const PackedIterator<T> first(m_At);
        m_At += static_cast<size_t>(count) * PackedIterator<T>::kSize;
        return TableList<T>(first, first + count, TableAllocator<T>(m_Arena));
    }

    // A text's bytes, as they are in the file; none after a fault. Inline for a whole text;
    // anything else goes the checked way.
    std::span<const uint8_t> TextBytes()
    {
        if (Remaining() >= 2) [[likely]] {
            const auto length = static_cast<int16_t>(Vexo::Common::LittleEndian<2>(m_At));
            if (length >= 0 && static_cast<size_t>(length) <= Remaining() - 2) [[likely]] {
                const std::span<const uint8_t> bytes{m_At + 2, static_cast<size_t>(length)};
                m_At += 2 + static_cast<size_t>(length);
                return bytes;
            }
        }
        return CheckedTextBytes();
    }
    std::span<const uint8_t> CheckedTextBytes();

    Vexo::Common::FileStreamEx& m_Fs;
    const uint8_t* m_Begin; // the stream's first byte: positions count from here
    const uint8_t* m_Start; // where the stream stood when the reader began
    const uint8_t* m_At;
    const uint8_t* m_End;
    std::string m_Context;
    TableArena* m_Arena;
    bool m_Failed = false;
};

// Writes the same layout as RecordReader reads.
class RecordWriter {
public:
    explicit RecordWriter(Vexo::Common::FileStreamEx& fs) : m_Fs(fs) {}

    void Int(std::string_view, const int32_t& v, IntNames = {}) { m_Fs.WriteInt(v); }
    void Byte(std::string_view, const uint8_t& v) { m_Fs.WriteByte(v); }
    void Bool(std::string_view, const bool& v) { m_Fs.WriteBool(v); }
    void Float(std::string_view, const float& v) { m_Fs.WriteFloat(v); }
    void Text(std::string_view, const TableText& v) { m_Fs.WriteString(v.View()); }
    void Point(std::string_view, const MapPoint& p)
    {
        m_Fs.WriteFloat(p.x);
        m_Fs.WriteFloat(p.y);
    }
    void Ints(std::string_view, const TableList<int32_t>& v, Form = Form::Required);
    void Texts(std::string_view, const std::vector<std::string>& v);
    void Points(std::string_view, const TableList<MapPoint>& v);
    void Range(std::string_view, const Data::Range& r);
    void WideInt(std::string_view, const uint64_t& v) { m_Fs.WriteInt(static_cast<int32_t>(v)); }

    template <ByteEnum E>
    void Enum(std::string_view, const E& v) { m_Fs.WriteByte(static_cast<uint8_t>(v)); }
    template <IntEnum E>
    void Enum(std::string_view, const E& v) { m_Fs.WriteInt(static_cast<int32_t>(v)); }
    template <ByteEnum E>
    void IntColumn(std::string_view, const int32_t& v) { m_Fs.WriteInt(v); }
    template <ByteEnum E>
    void IntAsByte(std::string_view, const E& v) { m_Fs.WriteInt(static_cast<uint8_t>(v)); }

    template <typename T>
    void Record(std::string_view, const T& r) { T::Layout(r, *this); }
    template <typename T, typename A>
    void Records(std::string_view, const std::vector<T, A>& list, Form = Form::Required)
    {
        Count(list.size());
        for (const T& r : list)
            T::Layout(r, *this);
    }

    template <typename T>
    void Grid(std::string_view name, const TableList<TableList<T>>& rows)
    {
        Count(rows.size());
        for (const auto& row : rows)
            Records(name, row);
    }

    void Count(size_t n) { m_Fs.WriteInt(static_cast<int32_t>(n)); }
    Vexo::Common::FileStreamEx& Stream() { return m_Fs; }

private:
    Vexo::Common::FileStreamEx& m_Fs;
};

// Save(fs) fills a record from the stream (the game's name for it); Write(fs) writes it.
template <typename T>
class TableRecord {
public:
    void Save(Vexo::Common::FileStreamEx& fs)
    {
        RecordReader io(fs, "TableRecord");
        T::Layout(static_cast<T&>(*this), io);
    }
    void Write(Vexo::Common::FileStreamEx& fs) const
    {
        RecordWriter io(fs);
        T::Layout(static_cast<const T&>(*this), io);
    }
    // Lets records compare field by field.
    bool operator==(const TableRecord&) const = default;
};

// Reads a table's record count and its records, each built in place at the end of the
// table (room made for as many as the bytes can hold, at most the count); settle(record)
// then keeps it or drops it. A record the file ends inside is dropped (the fault is logged).
template <typename Table, typename Settle>
void ReadTableRecords(RecordReader& io, Table& table, Settle&& settle)
{
    using T = typename Table::Record;
    int32_t count = io.TableCount(T::kMinBytes);
    table.Reserve(std::min<size_t>(static_cast<size_t>(count), io.Remaining() / T::kMinBytes));
    for (int32_t i = 0; i < count && io.More(); ++i) {
        T& record = table.Append();
        T::Layout(record, io);
        if (io.Failed()) {
            table.DropLast();
            return;
        }
        settle(record);
    }
}

// The same for a list without keys: every whole record stays.
template <typename Table>
void ReadTableRecords(RecordReader& io, Table& table)
{
    ReadTableRecords(io, table, [](const auto&) {});
}

// The same straight into a list of records (no record of its own on the heap); the list
// is made room for as many as the bytes can hold, at most the count.
template <typename T>
void ReadTableRecordList(RecordReader& io, std::vector<T>& list)
{
    int32_t count = io.TableCount(T::kMinBytes);
    list.reserve(list.size() + std::min<size_t>(static_cast<size_t>(count), io.Remaining() / T::kMinBytes));
    for (int32_t i = 0; i < count && io.More(); ++i) {
        T::Layout(list.emplace_back(), io);
        if (io.Failed()) {
            list.pop_back();
            return;
        }
    }
}

} // namespace Kestrola::Vexo::Data
