/*
 * Drives the reading of a record from JSON: the record's static Layout names its fields by calling
 * the methods here, and the templates handle enumerations, nested records, lists and grids. A
 * nested object gets its own JsonReader, which shares the diagnostics and extends the field path,
 * so an error deep inside still names its full place. ReadJsonRecord shows the needed order:
 * construct, set strictness, run Layout, then Finish.
 */
#pragma once
#include "Common/EnumTraits.h"
#include "Data/Authoring/Diagnostics.h"
#include "Data/Authoring/Json.h"
#include "Data/RecordIo.h"

#include <limits>
#include <set>
#include <string>

namespace Kestrola::Vexo::Data::Authoring {

// Fills a record from its authoring form, one JSON object, through the record's Layout.
// Every member is checked against the field's binary width; a problem is reported with the
// file, the record and the field, and the field keeps its zero value.
class JsonReader {
public:
    // The object and the diagnostics are kept by reference and must outlive the reader.
    JsonReader(const Json& object, Diagnostics& diag, std::string file, std::string record,
               std::string prefix = {});

    // A number that names no member of its enumeration is reported when strict (check).
    void SetStrictEnums(bool strict) { m_StrictEnums = strict; }

    void Int(std::string_view name, int32_t& v, IntNames names = {});
    void Byte(std::string_view name, uint8_t& v);
    void Bool(std::string_view name, bool& v);
    void Float(std::string_view name, float& v);
    void Text(std::string_view name, TableText& v);
    void Point(std::string_view name, MapPoint& v);
    void Ints(std::string_view name, TableList<int32_t>& v, Form form = Form::Required);
    void Texts(std::string_view name, std::vector<std::string>& v);
    void Points(std::string_view name, TableList<MapPoint>& v);
    void Range(std::string_view name, Data::Range& r);
    void WideInt(std::string_view name, uint64_t& v);

    template <ByteEnum E>
    void Enum(std::string_view name, E& v)
    {
        int32_t n = 0;
        // The limits keep the cast to a byte from wrapping: 256 would otherwise become 0. When the
        // read fails, v is left as it was.
        if (ReadEnum<E>(name, n, 0, std::numeric_limits<uint8_t>::max()))
            v = static_cast<E>(n);
    }
    template <IntEnum E>
    void Enum(std::string_view name, E& v)
    {
        int32_t n = 0;
        if (ReadEnum<E>(name, n, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()))
            v = static_cast<E>(n);
    }
    template <ByteEnum E>
    void IntColumn(std::string_view name, int32_t& v)
    {
        // The column is an int32_t, so numbers outside the byte range, such as -1, are kept;
        // strict mode reports them.
        ReadEnum<E>(name, v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    }
    // In JSON this has the same form as Enum; the separate name lets a Layout make the same call
    // on reader and writer.
    template <ByteEnum E>
    void IntAsByte(std::string_view name, E& v) { Enum(name, v); }

    template <typename T>
    void Record(std::string_view name, T& r)
    {
        if (const Json* j = Member(name, Form::Required))
            ReadNested(*j, std::string(name), r);
    }
    template <typename T>
    void Records(std::string_view name, TableList<T>& list, Form form = Form::Required)
    {
        list.clear();
        if (form == Form::Derived)
            return;
        const Json* j = Member(name, form);
        if (!j || !ExpectArray(*j, name))
            return;
        // Each element gets its slot before it is read, so a faulty record still takes its place
        // and the list is as long as the JSON array.
        for (size_t i = 0; i < j->size(); ++i)
            ReadNested((*j)[i], std::string(name) + "[" + std::to_string(i) + "]", list.emplace_back());
    }
    template <typename T>
    void Grid(std::string_view name, TableList<TableList<T>>& rows)
    {
        rows.clear();
        const Json* j = Member(name, Form::Required);
        if (!j || !ExpectArray(*j, name))
            return;
        for (size_t r = 0; r < j->size(); ++r) {
            auto& row = rows.emplace_back();
            std::string rowName = std::string(name) + "[" + std::to_string(r) + "]";
            // A row that is no array stays in the grid as an empty row, so the rows after it keep
            // their index. Rows may differ in length.
            if (!ExpectArray((*j)[r], rowName))
                continue;
            for (size_t i = 0; i < (*j)[r].size(); ++i)
                ReadNested((*j)[r][i], rowName + "[" + std::to_string(i) + "]", row.emplace_back());
        }
    }

    // Reports the members that no field read: a misspelt name would otherwise be lost.
    void Finish();

private:
    template <typename T>
    void ReadNested(const Json& j, const std::string& name, T& r)
    {
        // The trailing dot lets the nested reader put field names straight after the prefix:
        // "Ports[1]" leads to "Ports[1].Name".
        JsonReader nested(j, m_Diag, m_File, m_Record, m_Prefix + name + ".");
        // Has to come before Layout, since the enumeration fields are checked while Layout runs.
        nested.SetStrictEnums(m_StrictEnums);
        T::Layout(r, nested);
        // Each nested object has its own set of seen names, so it needs its own check for unknown
        // members.
        nested.Finish();
    }
    template <typename E>
    bool ReadEnum(std::string_view name, int32_t& out, int64_t lo, int64_t hi)
    {
        const Json* j = Member(name, Form::Required);
        if (!j)
            return false;
        if (j->is_string()) {
            auto e = Vexo::Common::EnumFromName<E>(j->template get<std::string>());
            if (!e) {
                Fail(name, "\"" + j->template get<std::string>() + "\" is no member name");
                return false;
            }
            out = static_cast<int32_t>(*e);
            return true;
        }
        int64_t n = 0;
        if (!ToInteger(*j, name, lo, hi, n))
            return false;
        out = static_cast<int32_t>(n);
        // The range is tested before the cast because a byte enumeration would wrap 256 to 0 and
        // could pass as a member. The number is already stored and the result stays true, so a
        // strict failure is reported but the field still takes the value.
        if (m_StrictEnums && !(n >= 0 && n <= 255 && Vexo::Common::IsEnumMember(static_cast<E>(n))))
            Fail(name, "the number " + std::to_string(n) + " is no member");
        return true;
    }

    const Json* Member(std::string_view name, Form form);
    bool ToInteger(const Json& j, std::string_view name, int64_t lo, int64_t hi, int64_t& out);
    bool ToFloat(const Json& j, std::string_view name, float& out);
    bool ToPoint(const Json& j, std::string_view name, MapPoint& out);
    bool ExpectArray(const Json& j, std::string_view name);
    void Fail(std::string_view name, std::string text);

    const Json& m_Object;
    Diagnostics& m_Diag;
    std::string m_File;
    std::string m_Record;
    // Either empty or a path ending in a dot; the constructor relies on this when it strips the
    // last character.
    std::string m_Prefix;
    // Names the Layout asked for, whether or not the object has them.
    std::set<std::string, std::less<>> m_Seen;
    bool m_Valid = false;
    bool m_StrictEnums = false;
};

// Reads a whole record from one JSON object; false when anything was reported.
template <typename T>
bool ReadJsonRecord(const Json& j, T& record, Diagnostics& diag, const std::string& file, const std::string& where,
                    bool strictEnums)
{
    // The diagnostics may already hold errors from other records, so the result compares the
    // counts before and after. On false the record may be partly filled.
    size_t before = diag.ErrorCount();
    JsonReader reader(j, diag, file, where);
    reader.SetStrictEnums(strictEnums);
    T::Layout(record, reader);
    reader.Finish();
    return diag.ErrorCount() == before;
}

} // namespace Kestrola::Vexo::Data::Authoring
