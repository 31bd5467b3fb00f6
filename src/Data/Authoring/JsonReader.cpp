/*
 * Pulls typed values out of one JSON object and turns what does not fit into error diagnostics.
 * The field methods ask Member for the value, which also notes the name as read, then check type
 * and range before they store anything. Finish compares the object's keys with the noted names, so
 * it has to run after the last field. An error does not stop the reading: later fields are still
 * tried, and one pass can report several problems.
 */
#include "Data/Authoring/JsonReader.h"

#include "Common/FileStreamEx.h"

#include <fmt/format.h>

#include <cmath>

namespace Kestrola::Vexo::Data::Authoring {

namespace {
// Held as 64-bit values so that a number is compared at full width before it is narrowed to 32
// bits.
constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();
} // namespace

JsonReader::JsonReader(const Json& object, Diagnostics& diag, std::string file, std::string record, std::string prefix)
    : m_Object(object), m_Diag(diag), m_File(std::move(file)), m_Record(std::move(record)), m_Prefix(std::move(prefix))
{
    // When this is false, Member and Finish do nothing, so a value of the wrong kind gives this
    // one error and not a "missing" for each of its fields.
    m_Valid = object.is_object();
    if (!m_Valid) {
        // A prefix that is not empty ends in a dot; without it, "Ports[1]." is reported as
        // "Ports[1]".
        std::string where = m_Prefix.empty() ? std::string() : m_Prefix.substr(0, m_Prefix.size() - 1);
        m_Diag.Error(m_File, m_Record, where, "expected an object");
    }
}

void JsonReader::Fail(std::string_view name, std::string text)
{
    m_Diag.Error(m_File, m_Record, m_Prefix + std::string(name), std::move(text));
}

const Json* JsonReader::Member(std::string_view name, Form form)
{
    // A derived member is not noted as seen, so if the JSON does contain it, Finish reports it as
    // unknown.
    if (!m_Valid || form == Form::Derived)
        return nullptr;
    // Noted before the lookup, and whatever the value's type, so a member with a bad value is not
    // reported a second time as unknown.
    m_Seen.emplace(name);
    auto it = m_Object.find(std::string(name));
    if (it == m_Object.end()) {
        if (form == Form::Required)
            Fail(name, "missing");
        return nullptr;
    }
    // Points into the caller's JSON; nothing is copied. A member written as null is found here and
    // fails later on its type.
    return &*it;
}

void JsonReader::Finish()
{
    if (!m_Valid)
        return;
    for (auto it = m_Object.begin(); it != m_Object.end(); ++it)
        if (!m_Seen.contains(it.key()))
            Fail(it.key(), "unknown member");
}

bool JsonReader::ToInteger(const Json& j, std::string_view name, int64_t lo, int64_t hi, int64_t& out)
{
    if (!j.is_number_integer()) {
        Fail(name, "expected an integer");
        return false;
    }
    // An unsigned value is compared as unsigned, since one above the int64 maximum would turn
    // negative in get<int64_t>. It is not compared with lo, which works because the callers pass a
    // lo of zero or less. For a byte, 300 fails against hi 255 and -1 fails against lo 0.
    bool fits = j.is_number_unsigned() ? j.get<uint64_t>() <= static_cast<uint64_t>(hi)
                                       : j.get<int64_t>() >= lo && j.get<int64_t>() <= hi;
    if (!fits) {
        Fail(name, fmt::format("{} is out of range {} to {}", j.dump(), lo, hi));
        return false;
    }
    out = j.get<int64_t>();
    return true;
}

bool JsonReader::ToFloat(const Json& j, std::string_view name, float& out)
{
    // Whole numbers pass too, which matters because JsonWriter writes 3.0 as 3.
    if (!j.is_number()) {
        Fail(name, "expected a number");
        return false;
    }
    double d = j.get<double>();
    // Checked as a double before the cast, because a value such as 1e39 lies outside the range of
    // a float.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        Fail(name, fmt::format("{} does not fit in a float", j.dump()));
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool JsonReader::ToPoint(const Json& j, std::string_view name, MapPoint& out)
{
    if (!j.is_array() || j.size() != 2) {
        Fail(name, "expected a point [x, y]");
        return false;
    }
    // Stops at the first bad coordinate, so [1, "a"] leaves x set to 1 and y untouched.
    return ToFloat(j[0], name, out.x) && ToFloat(j[1], name, out.y);
}

bool JsonReader::ExpectArray(const Json& j, std::string_view name)
{
    if (j.is_array())
        return true;
    m_Diag.Error(m_File, m_Record, m_Prefix + std::string(name), "expected an array");
    return false;
}

void JsonReader::Int(std::string_view name, int32_t& v, IntNames names)
{
    const Json* j = Member(name, Form::Required);
    if (!j)
        return;
    // Without a parse function a text falls through to ToInteger, which reports "expected an
    // integer".
    if (j->is_string() && names.parse) {
        if (!names.parse(j->get<std::string>(), v))
            Fail(name, "\"" + j->get<std::string>() + "\" is no member name");
        return;
    }
    int64_t n = 0;
    if (ToInteger(*j, name, kIntMin, kIntMax, n))
        v = static_cast<int32_t>(n);
}

void JsonReader::Byte(std::string_view name, uint8_t& v)
{
    int64_t n = 0;
    if (const Json* j = Member(name, Form::Required); j && ToInteger(*j, name, 0, 255, n))
        v = static_cast<uint8_t>(n);
}

void JsonReader::Bool(std::string_view name, bool& v)
{
    const Json* j = Member(name, Form::Required);
    if (!j)
        return;
    if (!j->is_boolean())
        Fail(name, "expected true or false");
    else
        v = j->get<bool>();
}

void JsonReader::Float(std::string_view name, float& v)
{
    if (const Json* j = Member(name, Form::Required))
        ToFloat(*j, name, v);
}

void JsonReader::Text(std::string_view name, TableText& v)
{
    const Json* j = Member(name, Form::Required);
    if (!j)
        return;
    if (!j->is_string()) {
        Fail(name, "expected a text");
        return;
    }
    const auto& text = j->get_ref<const std::string&>();
    // The limit counts bytes, not characters, so a text with multi-byte UTF-8 characters reaches
    // it with fewer characters.
    if (text.size() > Vexo::Common::FileStreamEx::kMaxStringBytes) {
        Fail(name, fmt::format("the text is {} bytes long; at most {} fit", text.size(),
                               Vexo::Common::FileStreamEx::kMaxStringBytes));
        return;
    }
    v = TableText(text);
}

void JsonReader::Point(std::string_view name, MapPoint& v)
{
    if (const Json* j = Member(name, Form::Required))
        ToPoint(*j, name, v);
}

void JsonReader::Ints(std::string_view name, TableList<int32_t>& v, Form form)
{
    // Cleared before the lookup, so an absent optional list ends up empty whatever v held.
    v.clear();
    const Json* j = Member(name, form);
    if (!j || !ExpectArray(*j, name))
        return;
    for (size_t i = 0; i < j->size(); ++i) {
        int64_t n = 0;
        // Bad elements are left out and later ones move down: [4, "x", 6] gives {4, 6}. The error
        // still carries the index in the JSON, here [1].
        if (ToInteger((*j)[i], std::string(name) + "[" + std::to_string(i) + "]", kIntMin, kIntMax, n))
            v.push_back(static_cast<int32_t>(n));
    }
}

void JsonReader::Texts(std::string_view name, std::vector<std::string>& v)
{
    v.clear();
    const Json* j = Member(name, Form::Required);
    if (!j || !ExpectArray(*j, name))
        return;
    for (size_t i = 0; i < j->size(); ++i) {
        const Json& e = (*j)[i];
        std::string field = std::string(name) + "[" + std::to_string(i) + "]";
        if (!e.is_string())
            Fail(field, "expected a text");
        else if (e.get_ref<const std::string&>().size() > Vexo::Common::FileStreamEx::kMaxStringBytes)
            Fail(field, "the text is longer than 32767 bytes");
        else
            v.push_back(e.get<std::string>());
    }
}

void JsonReader::Points(std::string_view name, TableList<MapPoint>& v)
{
    v.clear();
    const Json* j = Member(name, Form::Required);
    if (!j || !ExpectArray(*j, name))
        return;
    // The slot is added before the point is read, so a bad point keeps its place and the later
    // indices still match the JSON.
    for (size_t i = 0; i < j->size(); ++i)
        ToPoint((*j)[i], std::string(name) + "[" + std::to_string(i) + "]", v.emplace_back());
}

void JsonReader::Range(std::string_view name, Data::Range& r)
{
    r = {0, 0};
    const Json* j = Member(name, Form::Required);
    if (!j)
        return;
    if (!j->is_array() || j->size() != 2) {
        Fail(name, "expected a range [min, max] of two values");
        return;
    }
    int64_t lo = 0, hi = 0;
    if (!ToInteger((*j)[0], name, kIntMin, kIntMax, lo) || !ToInteger((*j)[1], name, kIntMin, kIntMax, hi))
        return;
    r = {static_cast<int32_t>(lo), static_cast<int32_t>(hi)};
    // Reported after storing, so [5, 3] stays in r although it counts as an error. Equal ends are
    // accepted.
    if (lo > hi)
        Fail(name, fmt::format("the range [{}, {}] is not ordered", lo, hi));
}

void JsonReader::WideInt(std::string_view name, uint64_t& v)
{
    int32_t n = 0;
    Int(name, n);
    // The text form holds a signed 32-bit number. Going through int64_t extends the sign, so -1
    // becomes a value with all 64 bits set; a failed read gives 0.
    v = static_cast<uint64_t>(static_cast<int64_t>(n));
}

} // namespace Kestrola::Vexo::Data::Authoring
