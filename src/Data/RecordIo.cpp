/*
 * Implements the less common paths of the binary reader and the list writers. The reader moves its
 * own pointer through the stream's bytes, and the stream catches up only on destruction. A fault
 * pulls the end of the bytes back to the current place, so later reads find nothing left and loops
 * over records stop. End is to be called after the last record, as it reports leftovers.
 */
#include "Data/RecordIo.h"

#include "Engine/Log.h"

namespace Kestrola::Vexo::Data {

namespace Log = Engine::Log;

RecordReader::RecordReader(Vexo::Common::FileStreamEx& fs, std::string_view context, TableArena* arena)
    : m_Fs(fs), m_Begin(fs.GetStream().data()), m_Start(m_Begin + fs.GetPosition()), m_At(m_Start),
      m_End(m_Begin + fs.GetStream().size()), m_Context(context), m_Arena(arena)
{
}

RecordReader::~RecordReader()
{
    // Passes on only the distance covered since construction, because the stream already stood at
    // m_Start.
    m_Fs.Next(static_cast<size_t>(m_At - m_Start));
}

void RecordReader::Fail(std::string_view what)
{
    m_Failed = true;
    // Remaining() is now 0, so each later value fails its bounds check, and m_Failed keeps that
    // from being logged again.
    m_End = m_At;
    Log::Error("{} Load stopped at byte {}: {}", m_Context, m_At - m_Begin, what);
}

void RecordReader::End()
{
    if (!m_Failed && Remaining() > 0)
        Log::Error("{} Load: {} bytes after the table were not read", m_Context, Remaining());
}

std::span<const uint8_t> RecordReader::CheckedTextBytes()
{
    if (!Has(2))
        return {};
    const auto length = static_cast<int16_t>(Value<2>());
    // The length is signed: bytes FF FF read as -1 and are refused before the cast to size_t.
    if (length < 0 || static_cast<size_t>(length) > Remaining()) {
        // Must come before Fail, which fixes the end at m_At. With length 10 and 6 bytes left,
        // those 6 are skipped; a negative length skips only its own two bytes.
        if (length > 0)
            m_At = m_End; // what the stream does with a text cut short: the rest is consumed
        Fail("a text is longer than the bytes left or has a negative length");
        return {};
    }
    const std::span<const uint8_t> bytes{m_At, static_cast<size_t>(length)};
    m_At += length;
    return bytes;
}

void RecordReader::Text(std::string_view, TableText& v)
{
    const std::span<const uint8_t> bytes = TextBytes();
    // Valid text, nearly always, is kept as it is; other text is mended first.
    if (Vexo::Common::ValidUtf8Prefix(bytes) == bytes.size()) [[likely]] {
        v = TableText({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, m_Arena);
        return;
    }
    std::string mended;
    Vexo::Common::DecodeUtf8Into(bytes, mended);
    v = TableText(mended, m_Arena);
}

void RecordReader::CountTooLarge(int32_t count)
{
    Fail(fmt::format("a count of {} does not fit in the {} bytes left", count, Remaining()));
}

int32_t RecordReader::TableCount(size_t minBytesEach)
{
    int32_t count = 0;
    Int("count", count);
    if (count <= 0)
        return 0;
    // Unlike Count, this only warns and returns the count unchanged: 100 records of at least 20
    // bytes with 50 left gives 100 > 2, and the caller's loop ends when the bytes do.
    if (static_cast<size_t>(count) > Remaining() / std::max<size_t>(minBytesEach, 1))
        Log::Warning("{} Load: {} records do not fit in the {} bytes left; reading those that are there",
                     m_Context, count, Remaining());
    return count;
}

void RecordReader::Texts(std::string_view, std::vector<std::string>& v)
{
    // Two bytes is the least a text takes: its length prefix.
    int32_t count = Count(2);
    v.clear();
    v.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count && !m_Failed; ++i)
        Vexo::Common::DecodeUtf8Into(TextBytes(), v.emplace_back());
}

void RecordReader::Range(std::string_view name, Data::Range& r)
{
    // Slots the file does not fill stay 0, so a single value 3 gives {3, 0}, while 3, 8, 9 gives
    // {3, 8}.
    r = {0, 0};
    int32_t count = Count(4);
    for (int32_t i = 0; i < count; ++i) {
        int32_t value = 0;
        Int(name, value);
        if (i < 2)
            r[static_cast<size_t>(i)] = value;
    }
    if (count > 2)
        Log::Warning("{} Load: the range {} holds {} values; the first two are kept", m_Context, name, count);
}

void RecordWriter::Ints(std::string_view, const TableList<int32_t>& v, Form)
{
    Count(v.size());
    for (int32_t i : v)
        m_Fs.WriteInt(i);
}

void RecordWriter::Texts(std::string_view, const std::vector<std::string>& v)
{
    Count(v.size());
    for (const auto& t : v)
        m_Fs.WriteString(t);
}

void RecordWriter::Points(std::string_view name, const TableList<MapPoint>& v)
{
    Count(v.size());
    for (const auto& p : v)
        Point(name, p);
}

void RecordWriter::Range(std::string_view, const Data::Range& r)
{
    // Both slots are written whatever count was read, so a range read from three values goes back
    // as two.
    Count(2);
    m_Fs.WriteInt(r[0]);
    m_Fs.WriteInt(r[1]);
}

} // namespace Kestrola::Vexo::Data
