/*
 * Holds the writer's longer methods, which choose a JSON form that JsonReader accepts again.
 */
#include "Data/Authoring/JsonWriter.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace Kestrola::Vexo::Data::Authoring {

Json JsonWriter::FloatJson(float v)
{
    if (!std::isfinite(v))
        return nullptr; // no JSON number holds it; reading it back reports the field
    // Whole values are written without a fraction, 3.0 as 3. The bound keeps the cast within
    // int64_t.
    if (v == std::trunc(v) && std::fabs(v) < 1e9f)
        return static_cast<int64_t>(v);
    // Widening 0.1f directly would print as 0.10000000149011612; going through its shortest text
    // gives 0.1.
    return std::strtod(fmt::format("{}", v).c_str(), nullptr);
}

void JsonWriter::Int(std::string_view name, const int32_t& v, IntNames names)
{
    if (names.name) {
        std::string text = names.name(v);
        // An empty name means the value has none, so the number is written.
        if (!text.empty()) {
            Set(name, text);
            return;
        }
    }
    Set(name, v);
}

void JsonWriter::Ints(std::string_view name, const TableList<int32_t>& v, Form form)
{
    if (form == Form::Derived || (form == Form::Optional && v.empty()))
        return;
    Set(name, v);
}

void JsonWriter::Points(std::string_view name, const TableList<MapPoint>& v)
{
    Json array = Json::array();
    for (const auto& p : v)
        array.push_back(PointJson(p));
    Set(name, std::move(array));
}

} // namespace Kestrola::Vexo::Data::Authoring
