#pragma once
#include "Common/FileStreamEx.h"
#include "Data/Authoring/JsonReader.h"
#include "Data/RecordIo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace Kestrola::Vexo::Testing {

using Data::Authoring::Json;

// The bytes a writer callback puts into a fresh stream.
std::vector<uint8_t> WrittenBytes(const std::function<void(Common::FileStreamEx&)>& write);

// A record given in its authoring form; the test fails on anything the reader reports.
template <typename T>
T RecordFromJson(const Json& j)
{
    T record;
    Data::Authoring::Diagnostics diag;
    Data::Authoring::ReadJsonRecord(j, record, diag, "fixture", "record", false);
    for (const auto& d : diag.All())
        ADD_FAILURE() << Data::Authoring::Format(d);
    return record;
}

// Appends records given in their authoring form with the real writer.
template <typename T>
void WriteRecords(Common::FileStreamEx& fs, const Json& records)
{
    for (const auto& j : records)
        RecordFromJson<T>(j).Write(fs);
}

// A plain table: the record count, then the records.
template <typename T>
std::vector<uint8_t> TableBytes(const Json& records)
{
    return WrittenBytes([&](Common::FileStreamEx& fs) {
        fs.WriteInt(static_cast<int32_t>(records.size()));
        WriteRecords<T>(fs, records);
    });
}

} // namespace Kestrola::Vexo::Testing
