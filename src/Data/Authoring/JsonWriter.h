/*
 * Builds a JSON object from a record by letting the record's Layout call one method per field,
 * under the same method names JsonReader offers. The methods convert a value and hand it to Set,
 * which stores it under its name; nested records go through ToJson, which runs a fresh writer on a
 * new object. Since the JSON type keeps insertion order, the members appear in the order in which
 * Layout names them.
 */
#pragma once
#include "Common/EnumTraits.h"
#include "Data/Authoring/Json.h"
#include "Data/RecordIo.h"

namespace Kestrola::Vexo::Data::Authoring {

// Writes a record in its authoring form through the record's Layout: the form JsonReader
// reads back. Enumerations by member name (a number when the value has none); optional
// members left out when empty; derived members never written.
class JsonWriter {
public:
    // Replaces whatever the target held, so a record without fields becomes {} and not null, which
    // the reader would refuse. The target must outlive the writer.
    explicit JsonWriter(Json& object) : m_Object(object) { m_Object = Json::object(); }

    void Int(std::string_view name, const int32_t& v, IntNames names = {});
    void Byte(std::string_view name, const uint8_t& v) { Set(name, v); }
    void Bool(std::string_view name, const bool& v) { Set(name, v); }
    void Float(std::string_view name, const float& v) { Set(name, FloatJson(v)); }
    void Text(std::string_view name, const TableText& v) { Set(name, v.Str()); }
    void Point(std::string_view name, const MapPoint& v) { Set(name, PointJson(v)); }
    void Ints(std::string_view name, const TableList<int32_t>& v, Form form = Form::Required);
    void Texts(std::string_view name, const std::vector<std::string>& v) { Set(name, v); }
    void Points(std::string_view name, const TableList<MapPoint>& v);
    void Range(std::string_view name, const Data::Range& r) { Set(name, Json::array({r[0], r[1]})); }
    // Undoes the sign extension of JsonReader's WideInt: a value with all 64 bits set is written
    // as -1.
    void WideInt(std::string_view name, const uint64_t& v) { Set(name, static_cast<int32_t>(v)); }

    template <typename E>
        requires std::is_enum_v<E>
    void Enum(std::string_view name, const E& v)
    {
        if (Vexo::Common::IsEnumMember(v))
            Set(name, Vexo::Common::EnumName(v));
        else
            Set(name, static_cast<int64_t>(Vexo::Common::Underlying(v)));
    }
    template <ByteEnum E>
    void IntColumn(std::string_view name, const int32_t& v)
    {
        // The range test comes before the cast, since 256 cast to a byte enumeration would be 0
        // and be written under the wrong name.
        if (v >= 0 && v <= 255 && Vexo::Common::IsEnumMember(static_cast<E>(v)))
            Set(name, Vexo::Common::EnumName(static_cast<E>(v)));
        else
            Set(name, v);
    }
    template <ByteEnum E>
    void IntAsByte(std::string_view name, const E& v) { Enum(name, v); }

    template <typename T>
    void Record(std::string_view name, const T& r) { Set(name, ToJson(r)); }
    template <typename T>
    void Records(std::string_view name, const TableList<T>& list, Form form = Form::Required)
    {
        // Leaving out an empty optional list loses nothing, because the reader clears the list
        // before it looks for the member.
        if (form == Form::Derived || (form == Form::Optional && list.empty()))
            return;
        // Starts as an array, so an empty list is written as [] and not as null, which the
        // reader's array check would report.
        Json array = Json::array();
        for (const T& r : list)
            array.push_back(ToJson(r));
        Set(name, std::move(array));
    }
    template <typename T>
    void Grid(std::string_view name, const TableList<TableList<T>>& rows)
    {
        Json array = Json::array();
        for (const auto& row : rows) {
            // The same holds for each row: an empty one must be written as [] to keep its place in
            // the grid.
            Json items = Json::array();
            for (const T& r : row)
                items.push_back(ToJson(r));
            array.push_back(std::move(items));
        }
        Set(name, std::move(array));
    }

    template <typename T>
    static Json ToJson(const T& r)
    {
        Json j;
        JsonWriter writer(j);
        T::Layout(r, writer);
        return j;
    }
    // The shortest decimal that reads back as the same float.
    static Json FloatJson(float v);
    static Json PointJson(const MapPoint& p) { return Json::array({FloatJson(p.x), FloatJson(p.y)}); }

private:
    template <typename V>
    void Set(std::string_view name, V&& v) { m_Object[std::string(name)] = std::forward<V>(v); }

    Json& m_Object;
};

} // namespace Kestrola::Vexo::Data::Authoring
